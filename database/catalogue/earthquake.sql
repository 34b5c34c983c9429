-- Earthquake data of the Trabecon catalogue.
--
-- Sources:
--   Spectrum parameters: EN 1998-1:2004, Table 3.2 (type 1) and Table 3.3
--     (type 2) for ground types A to E; the vertical spectrum ("V") from
--     Table 3.4, with S holding the ratio avg/ag (0.90 for type 1, 0.45 for
--     type 2) so that S * ag gives the vertical design acceleration.
--   Importance factors: EN 1998-1:2004, 4.2.5 (recommended values, kept by
--     the German national annex DIN EN 1998-1/NA:2011): I 0.8, II 1.0,
--     III 1.2, IV 1.4, the same in every zone 0 to 4.
--   Places: DIN EN 1998-1/NA:2011 (zones of DIN 4149:2005 with agR 0.4, 0.6
--     and 0.8 m/s2 for zones 1, 2 and 3; zone 0 without design value) and
--     the Italian classification OPCM 3274/2003 (ag 0.35 g, 0.25 g, 0.15 g,
--     0.05 g for zones 1 to 4, g = 9.81 m/s2). The list of places is partial:
--     zones as places where the national maps assign a site to a zone.
--   Austria: ONORM B 1998-1 gives every place its reference ground
--     acceleration agR and zone. Only the site that new earthquake options
--     name is held so far: Graz (Steiermark) with agR = 0.47 m/s2, the value
--     from which those options' default design acceleration ag = 0.47 m/s2
--     follows for importance category II (gamma = 1.0); zone 2. The zone
--     only selects the row of the importance factors, which are the same in
--     every zone. Further Austrian places are to be added from the list of
--     places of ONORM B 1998-1.

INSERT INTO tblSpektrenparameter (Sppa_ID, Sppa_Typ, Sppa_Boden, S, TB, TC, TD) VALUES
    (1, '1', 'A', 1.0, 0.15, 0.4, 2.0),
    (2, '1', 'B', 1.2, 0.15, 0.5, 2.0),
    (3, '1', 'C', 1.15, 0.20, 0.6, 2.0),
    (4, '1', 'D', 1.35, 0.20, 0.8, 2.0),
    (5, '1', 'E', 1.4, 0.15, 0.5, 2.0),
    (6, '1', 'V', 0.90, 0.05, 0.15, 1.0),
    (7, '2', 'A', 1.0, 0.05, 0.25, 1.2),
    (8, '2', 'B', 1.35, 0.05, 0.25, 1.2),
    (9, '2', 'C', 1.5, 0.10, 0.25, 1.2),
    (10, '2', 'D', 1.8, 0.10, 0.30, 1.2),
    (11, '2', 'E', 1.6, 0.05, 0.25, 1.2),
    (12, '2', 'V', 0.45, 0.05, 0.15, 1.0);

INSERT INTO tblBedeutungsbeiwerte (Bebe_ID, Bebe_Zone, Bebe_Klasse, Gamma) VALUES
    (1, 0, 'I', 0.8), (2, 0, 'II', 1.0), (3, 0, 'III', 1.2), (4, 0, 'IV', 1.4),
    (5, 1, 'I', 0.8), (6, 1, 'II', 1.0), (7, 1, 'III', 1.2), (8, 1, 'IV', 1.4),
    (9, 2, 'I', 0.8), (10, 2, 'II', 1.0), (11, 2, 'III', 1.2), (12, 2, 'IV', 1.4),
    (13, 3, 'I', 0.8), (14, 3, 'II', 1.0), (15, 3, 'III', 1.2), (16, 3, 'IV', 1.4),
    (17, 4, 'I', 0.8), (18, 4, 'II', 1.0), (19, 4, 'III', 1.2), (20, 4, 'IV', 1.4);

INSERT INTO tblStaaten (Staaten_ID, Staat) VALUES
    (1, 'Deutschland'),
    (2, 'Italia'),
    (3, 'Österreich');

INSERT INTO tblBundeslaender (Bld_ID, Staaten_ID, Bundesland) VALUES
    (1, 1, 'Erdbebenzonen DIN EN 1998-1/NA'),
    (2, 1, 'Baden-Württemberg'),
    (3, 2, 'Zone sismiche OPCM 3274'),
    (4, 3, 'Steiermark');

INSERT INTO tblBodenBesch (Orts_ID, BL_ID, Ort, Zone, agR) VALUES
    (1, 1, 'Zone 0', 0, 0.0),
    (2, 1, 'Zone 1', 1, 0.4),
    (3, 1, 'Zone 2', 2, 0.6),
    (4, 1, 'Zone 3', 3, 0.8),
    (5, 2, 'Albstadt', 3, 0.8),
    (6, 3, 'Zona 1', 1, 3.4335),
    (7, 3, 'Zona 2', 2, 2.4525),
    (8, 3, 'Zona 3', 3, 1.4715),
    (9, 3, 'Zona 4', 4, 0.4905),
    (10, 4, 'Graz', 2, 0.47);
