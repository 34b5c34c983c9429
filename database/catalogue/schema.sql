-- Tables of the Trabecon material and cross-section database.
--
-- Table, column and index names are those the program reads. SQLite index
-- names are global to a file, so the index that the program calls
-- "PrimaryKey" on table T is created as "T_PrimaryKey" ("idxName" and
-- "idxName_ENG" of tblProfile and "PWahl" of the two parameter tables
-- likewise carry their table's name). Texts compare exactly (BINARY
-- collation): the program passes names unchanged and case counts.

CREATE TABLE tblInfo (
    INFO_Property varchar(50) NOT NULL,
    INFO_Value int NOT NULL
);
CREATE UNIQUE INDEX tblInfo_PrimaryKey ON tblInfo (INFO_Property);

CREATE TABLE tblNormen (
    NO_ID integer NOT NULL,
    NO_Gruppe text,
    NO_Gruppe_ENG varchar(10),
    NO_Bezeichnung text,
    NO_Bezeichnung_ENG varchar(50),
    NO_Material text,
    NO_Material_ENG text
);
CREATE UNIQUE INDEX tblNormen_PrimaryKey ON tblNormen (NO_ID);

CREATE TABLE tblMaterial (
    MA_ID integer NOT NULL,
    MA_Norm integer,
    MA_Quality text,
    MA_Quality_ENG text
);
CREATE UNIQUE INDEX tblMaterial_PrimaryKey ON tblMaterial (MA_ID);

CREATE TABLE tblMaterialValues (
    MAV_Material integer NOT NULL,
    MAV_Property text NOT NULL,
    MAV_Value double
);
CREATE UNIQUE INDEX tblMaterialValues_PrimaryKey ON tblMaterialValues (MAV_Material, MAV_Property);

CREATE TABLE tblProfile (
    PF_ID integer NOT NULL,
    PF_Art text,
    PF_Klasse text,
    PF_Klasse_ENG text,
    PF_Name text,
    PF_Name_ENG text,
    PF_Custom boolean NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX tblProfile_PrimaryKey ON tblProfile (PF_ID);
CREATE INDEX tblProfile_idxName ON tblProfile (PF_Klasse, PF_Name);
CREATE UNIQUE INDEX tblProfile_idxName_ENG ON tblProfile (PF_Klasse_ENG, PF_Name_ENG);

CREATE TABLE tblProfileValues (
    PFV_Profil integer NOT NULL,
    PFV_Property text NOT NULL,
    PFV_Value double
);
CREATE UNIQUE INDEX tblProfileValues_PrimaryKey ON tblProfileValues (PFV_Profil, PFV_Property);

CREATE TABLE tblStaaten (
    Staaten_ID integer NOT NULL,
    Staat text
);
CREATE UNIQUE INDEX tblStaaten_PrimaryKey ON tblStaaten (Staaten_ID);

CREATE TABLE tblBundeslaender (
    Bld_ID integer NOT NULL,
    Staaten_ID integer,
    Bundesland text
);
CREATE UNIQUE INDEX tblBundeslaender_PrimaryKey ON tblBundeslaender (Bld_ID);

CREATE TABLE tblBodenBesch (
    Orts_ID integer NOT NULL,
    BL_ID integer,
    Ort text,
    Zone double,
    agR double
);
CREATE UNIQUE INDEX tblBodenBesch_PrimaryKey ON tblBodenBesch (Orts_ID);

CREATE TABLE tblBedeutungsbeiwerte (
    Bebe_ID integer NOT NULL,
    Bebe_Zone integer NOT NULL,
    Bebe_Klasse text NOT NULL,
    Gamma double
);
CREATE UNIQUE INDEX tblBedeutungsbeiwerte_PrimaryKey ON tblBedeutungsbeiwerte (Bebe_ID);
CREATE INDEX tblBedeutungsbeiwerte_PWahl ON tblBedeutungsbeiwerte (Bebe_Zone, Bebe_Klasse);

CREATE TABLE tblSpektrenparameter (
    Sppa_ID integer NOT NULL,
    Sppa_Typ text NOT NULL,
    Sppa_Boden text NOT NULL,
    S double,
    TB double,
    TC double,
    TD double
);
CREATE UNIQUE INDEX tblSpektrenparameter_PrimaryKey ON tblSpektrenparameter (Sppa_ID);
CREATE INDEX tblSpektrenparameter_PWahl ON tblSpektrenparameter (Sppa_Typ, Sppa_Boden);
