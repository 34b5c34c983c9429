/*
 * Maps the result state of an ultimate-load run to the text its windows show, by linear search of
 * fixed tables. Start checks sit in one table; each entry carries a state for each order, a
 * string-table id for the results page and a German text per order for the stand-alone dialog. End
 * texts sit in four tables, one per window and order. Any order other than 2 is read as order 1.
 * Within one order the start-check states and the end-text states never overlap, so a state finds
 * at most one kind of text.
 */
#include "ultimate/ULStateTexts.h"


namespace
{
// A run that ends at a load factor where no section could be judged
// (the calculations' own state beside the named failures).
constexpr int kNoSectionEvaluated = 19;

// One start check as both orders code it; the results page and the dialog look up the same entry.
struct SStartCheck
{
    // State code under order 1, and under any order other than 2.
    int state1;
    // State code under order 2: state1 plus 3 for most checks (24 becomes 27, 31 becomes 34),
    // while states 2, 3 and 4 are the same in both orders.
    int state2;
    // Id in the string table for the results page; every entry's id is nonzero, so
    // ULStartCheckStringId can return 0 for no match.
    UINT stringId;
    // Dialog text under order 1; the entries with %u need one unsigned value, the member named in
    // the text, when formatted.
    const char* dialog1;
    // Dialog text under order 2; it differs from dialog1 at most in trailing spaces and the
    // closing full stop.
    const char* dialog2;
};

// In the order in which the windows test them.
constexpr SStartCheck kStartChecks[] = {
    {24, 27, 2658, " Teilsicherheitsbeiwert außerhalb des Gültigkeitsbereiches ",
     " Teilsicherheitsbeiwert außerhalb des Gültigkeitsbereiches"},
    {27, 30, 2659, " Traglastberechnung nur fuer DIN 18800 und ÖNORM B4300 möglich ",
     " Traglastberechnung nur fuer DIN 18800 und ÖNORM B4300 möglich"},
    {28, 31, 2660, " Keine Traglastberechnung für den Profiltyp des Stabes %u  möglich.",
     " Keine Traglastberechnung für den Profiltyp des Stabes %u  möglich"},
    {22, 25, 2661, " Querschnitt des Stabes %u wurde nicht vollständig definiert ",
     " Querschnitt des Stabes %u wurde nicht vollständig definiert"},
    {25, 28, 2662, " Fließgrenze aßerhalb des Gültigkeitsbereiches.", " Fließgrenze aßerhalb des Gültigkeitsbereiches"},
    {26, 29, 2663, " Anfangs- und Endquerschnitt des Stabes %u müssen vom selben Profiltyp sein",
     " Anfangs- und Endquerschnitt des Stabes %u müssen vom selben Profiltyp sein"},
    {3, 3, 2664, " Berechnung nicht möglich:  ein oder mehrere Stabkennwerte sind nicht in Ordnung.",
     " Berechnung nicht möglich:  ein oder mehrere Stabkennwerte sind nicht in Ordnung"},
    {23, 26, 2665, " Berechnung nicht möglich:  keine Lasten am System.", " Berechnung nicht möglich:  keine Lasten am System"},
    {4, 4, 2666, " Darstellung der Systemergebnisse nicht möglich:  Grund unbekannt.",
     " Darstellung der Systemergebnisse nicht möglich: Grund unbekannt"},
    {2, 2, 2667, " Berechnung nicht möglich:  kinematischen Kette am Startsystem.",
     " Berechnung nicht möglich:  kinematischen Kette am Startsystem."},
    {31, 34, 2668, " Berechnung mit dieser Interaktionsbeziehung nur für ein I-Profil um die starke Achse möglich",
     " Berechnung mit dieser Interaktionsbeziehung nur für ein I-Profil um die starke Achse möglich"},
};

// Compares only the column of the given order. A state2 of one entry can equal the state1 of
// another (27 is state2 of the first entry and state1 of the second), so comparing both columns
// would pick the wrong check.
const SStartCheck* FindStartCheck(int order, int state)
{
    for (const SStartCheck& c : kStartChecks)
        if ((order == 2 ? c.state2 : c.state1) == state)
            return &c;
    // Null when the state is no start check of this order, e.g. an end state such as 12.
    return nullptr;
}

// A state and its end text; several states share one text, as 13, 17 and 18 do.
struct SEndText
{
    int state;
    const char* text;
};

// Results page, order 1. Order 2 moves the run-control states: cancel and continue are 20 and 21
// here but 23 and 24 in kPage2, where 20 to 22 report stability failure, and the iteration limits
// move from 29 and 30 to 32 and 33.
constexpr SEndText kPage1[] = {
    {12, " Versagen eines Druckstabes! Fliesspannung  im Stab wurde erreicht."},
    {10, " Systemversagen aufgrund einer kinematische Kette."},
    {15, " Fließspannung in einem Bauteil wurde erreicht."},
    {16, " Querschnitt in einem Bauteil ist voll durchplastiziert."},
    {13, " Grenzschlankheit in einem Querschnitt überschritten."},
    {17, " Grenzschlankheit in einem Querschnitt überschritten."},
    {18, " Grenzschlankheit in einem Querschnitt überschritten."},
    {9, " Die zulässige Querkraft wurde in einem Fliessgelenk überschritten."},
    {14, " Die zulässige Dehnung (Verfestigungsbereich) wurde überschritten."},
    {7, " Grenzschlankheit(Steg) in einem Fließgelenk überschritten."},
    {8, " Grenzschlankheit(Gurt) in einem Fließgelenk überschritten."},
    {6, " Die zulässige Rotation wurde in einem Fliessgelenk überschritten."},
    {5, " Negative Dissipationsarbeit in einem Fliessgelenk."},
    {20, " Berechnung wurde abgebrochen."},
    {21, " Um die Berechnung fortzuführen drücken Sie bitte die Taste  Nächstes Fließgelenk."},
    {11, " Abbruch der Berechnung:  nummerischer Probleme."},
    {29, " Maximale Anzahl der Iterationen überschritten."},
    {30, " Maximale Anzahl der Iterationen überschritten."},
    {kNoSectionEvaluated, " Berechnung beendet: kein Querschnitt konnte beurteilt werden."},
};

// Results page, order 2, keyed by the same states as kDialog2.
constexpr SEndText kPage2[] = {
    {12, " Versagen eines Druckstabes! Fliesspannung im Stab wurde erreicht."},
    {10, " Systemversagen aufgrund einer kinematische Kette."},
    {15, " Fließspannung in einem Bauteil wurde erreicht."},
    {16, " Querschnitt in einem Bauteil ist voll durchplastiziert."},
    {13, " Grenzschlankheit wurde in einem Querschnitt überschritten."},
    {17, " Grenzschlankheit wurde in einem Querschnitt überschritten."},
    {18, " Grenzschlankheit wurde in einem Querschnitt überschritten."},
    {9, " Die zulässige Querkraft wurde in einem Fliessgelenk überschritten."},
    {14, " Die zulässige Dehnung (Verfestigungsbereich) wurde überschritten."},
    {7, " Grenzschlankheit(Steg) in einem Fließgelenk überschritten."},
    {8, " Grenzschlankheit(Gurt) in einem Fließgelenk überschritten."},
    {6, " Die zulässige Rotation wurde in einem Fliessgelenk überschritten."},
    {5, " Negative Dissipationsarbeit in einem Fliessgelenk."},
    {20, " Stabilitätsversagen des Systems."},
    {21, " Stabilitätsversagen des Systems."},
    {22, " Stabilitätsversagen des Systems."},
    {23, " Berechnung wurde abgebrochen."},
    {24, " Um die Berechnung fortzuführen drücken Sie bitte die Taste Nächstes Fließgelenk."},
    {11, " Abbruch der Berechnung:  nummerischer Probleme."},
    {32, " Maximale Anzahl der Iterationen überschritten."},
    {33, " Maximale Anzahl der Iterationen überschritten."},
    {kNoSectionEvaluated, " Berechnung beendet: kein Querschnitt konnte beurteilt werden."},
};

// Dialog, order 1, keyed by the same states as kPage1 with shorter wording, mostly without the
// closing full stop.
constexpr SEndText kDialog1[] = {
    {12, " Versagen eines Druckstabes! Fliesspannung wurde erreicht"},
    {10, " kinematische Kette"},
    {15, " Fließspannung erreicht"},
    {16, " Querschnitt voll durchplastiziert"},
    {13, " Grenzschlankheit in einem Querschnitt überschritten"},
    {17, " Grenzschlankheit in einem Querschnitt überschritten"},
    {18, " Grenzschlankheit in einem Querschnitt überschritten"},
    {9, " zulässige Querkraft in einem Fliessgelenk überschritten"},
    {14, " zul. Dehnung (Verfestigungsbereich) wurde überschritten"},
    {7, " Grenzschlankheit(Steg) in einem Fließgelenk überschritten"},
    {8, " Grenzschlankheit(Gurt) in einem Fließgelenk überschritten"},
    {6, " zul. Rotation in einem Fliessgelenk überschritten"},
    {5, " negative Dissipationsarbeit in einem Fliessgelenk"},
    {20, " Berechnung wurde abgebrochen"},
    {21, " Um die Berechnung fortzuführen drücken Sie bitte die Taste Nächstes Fließgelenk."},
    {11, " Abbruch der Berechnung:  nummerischer Probleme."},
    {29, " max. Anzahl der Iterationen überschritten"},
    {30, " max. Anzahl der Iterationen überschritten"},
    {kNoSectionEvaluated, " Berechnung beendet: kein Querschnitt konnte beurteilt werden"},
};

// Dialog, order 2, keyed by the same states as kPage2.
constexpr SEndText kDialog2[] = {
    {12, " Versagen eines Druckstabes! Fliesspannung wurde erreicht"},
    {10, " kinematische Kette"},
    {15, " Fließspannung erreicht"},
    {16, " Querschnitt voll durchplastiziert"},
    {13, " Grenzschlankheit wurde in einem Querschnitt überschritten"},
    {17, " Grenzschlankheit wurde in einem Querschnitt überschritten"},
    {18, " Grenzschlankheit wurde in einem Querschnitt überschritten"},
    {9, " zulässige Querkraft wurde in einem Fliessgelenk überschritten"},
    {14, " zul. Dehnung(Verfestigungsbereich) wurde überschritten"},
    {7, " Grenzschlankheit(Steg) in einem Fließgelenk überschritten"},
    {8, " Grenzschlankheit(Gurt) in einem Fließgelenk überschritten"},
    {6, " zul. Rotation in einem Fliessgelenk überschritten"},
    {5, " negative Dissipationsarbeit in einem Fliessgelenk"},
    {20, " Versagen des Systems auf Stabilität"},
    {21, " Versagen des Systems auf Stabilität"},
    {22, " Versagen des Systems auf Stabilität"},
    {23, " Berechnung wurde abgebrochen"},
    {24, " Um die Berechnung fortzuführen drücken Sie bitte die Taste Nächstes Fließgelenk."},
    {11, " Abbruch der Berechnung:  nummerischer Probleme"},
    {32, " max. Anzahl der Iterationen überschritten"},
    {33, " max. Anzahl der Iterationen überschritten"},
    {kNoSectionEvaluated, " Berechnung beendet: kein Querschnitt konnte beurteilt werden"},
};

// Returns the first entry whose state matches; no table holds a state twice, so the order of
// entries does not change the result.
template <std::size_t N>
const char* Find(const SEndText (&table)[N], int state)
{
    for (const SEndText& e : table)
        if (e.state == state)
            return e.text;
    // Null for a state the table lacks, such as a start-check state; a null end text leaves the
    // window's text as it was.
    return nullptr;
}
} // namespace

UINT ULStartCheckStringId(int order, int state)
{
    const SStartCheck* c = FindStartCheck(order, state);
    // 0 stands for no start check because every table entry has a nonzero id.
    return c ? c->stringId : 0;
}

const char* ULDialogStartCheckText(int order, int state)
{
    const SStartCheck* c = FindStartCheck(order, state);
    if (!c)
        return nullptr;
    // The entry was found through this order's column, so the text taken from it belongs to the
    // same order.
    return order == 2 ? c->dialog2 : c->dialog1;
}

bool ULStartCheckSharesText(int order, int state)
{
    // Matches only the first table entry (24 under order 1, 27 under order 2), the material safety
    // factor check. It does not read the table, so moving that entry's states means changing these
    // numbers as well.
    return state == (order == 2 ? 27 : 24);
}

const char* ULPageEndText(int order, int state)
{
    // A state must be read with the order that produced it, because the two orders code the same
    // end differently.
    return order == 2 ? Find(kPage2, state) : Find(kPage1, state);
}

const char* ULDialogEndText(int order, int state)
{
    return order == 2 ? Find(kDialog2, state) : Find(kDialog1, state);
}
