// How the windows name the end of an ultimate-load run: start checks by
// string id (results page) or German text (stand-alone dialog), with the
// second order's codes shifted by 3, and the end texts of both orders.

#include "ultimate/ULStateTexts.h"

#include <gtest/gtest.h>

#include <string>

// Each case pins the string id and the presence of a dialog text for one order and state, so a
// change in one order's numbering shows up in the cases of both orders.
TEST(ULStateTexts, StartChecksOfBothOrders)
{
    // One row per start check: the order (1 or 2), the run state, the expected string id, and
    // whether that text is shared with another state.
    const struct
    {
        int order, state;
        // 0 marks a state that has no start check; in that case the dialog text must be null as
        // well.
        UINT id;
        // Only read when the id is non-zero. Order 1 state 24 and order 2 state 27 share id 2658,
        // but order 2 state 24 has no text.
        bool shared;
    } cases[] = {
        {1, 24, 2658, true},  {2, 27, 2658, true},  {2, 24, 0, false},    {1, 27, 2659, false}, {2, 30, 2659, false},
        {1, 28, 2660, false}, {2, 31, 2660, false}, {1, 22, 2661, false}, {2, 25, 2661, false}, {1, 25, 2662, false},
        {2, 28, 2662, false}, {1, 26, 2663, false}, {2, 29, 2663, false}, {1, 3, 2664, false},  {2, 3, 2664, false},
        {1, 23, 2665, false}, {2, 26, 2665, false}, {1, 4, 2666, false},  {2, 4, 2666, false},  {1, 2, 2667, false},
        {1, 31, 2668, false}, {2, 34, 2668, false}, {1, 10, 0, false},    {2, 20, 0, false},    {1, 21, 0, false},
    };
    for (const auto& c : cases)
    {
        // The shift by 3 shows in pairs such as order 1 state 28 and order 2 state 31, which both
        // give 2660. States 3 and 4 map to the same id in both orders.
        EXPECT_EQ(ULStartCheckStringId(c.order, c.state), c.id) << c.order << "/" << c.state;
        // Compares presence only: the results page and the dialog must agree on which states have
        // a start check.
        EXPECT_EQ(ULDialogStartCheckText(c.order, c.state) != nullptr, c.id != 0) << c.order << "/" << c.state;
        if (c.id != 0)
        {
            // Sharing is undefined for states without a text, so it is checked only where an id
            // exists.
            EXPECT_EQ(ULStartCheckSharesText(c.order, c.state), c.shared) << c.order << "/" << c.state;
        }
    }
    // The member placeholder stays for the caller to fill.
    EXPECT_NE(std::string(ULDialogStartCheckText(1, 28)).find("%u"), std::string::npos);
    // Order 2 state 25 maps to 2661, the same text as order 1 state 22, so its placeholder is
    // checked too.
    EXPECT_NE(std::string(ULDialogStartCheckText(2, 25)).find("%u"), std::string::npos);
}

// The results page and the dialog must both have an end text for the same states; only the page
// text is compared word for word.
TEST(ULStateTexts, EndTextsByOrder)
{
    const struct
    {
        int order, state;
        const char* page;   // null: the text stays as it was
    } cases[] = {
        {1, 10, " Systemversagen aufgrund einer kinematische Kette."},
        {2, 10, " Systemversagen aufgrund einer kinematische Kette."},
        {1, 20, " Berechnung wurde abgebrochen."},
        {2, 20, " Stabilitätsversagen des Systems."},
        {2, 23, " Berechnung wurde abgebrochen."},
        {1, 21, " Um die Berechnung fortzuführen drücken Sie bitte die Taste  Nächstes Fließgelenk."},
        {2, 24, " Um die Berechnung fortzuführen drücken Sie bitte die Taste Nächstes Fließgelenk."},
        {1, 29, " Maximale Anzahl der Iterationen überschritten."},
        {2, 29, nullptr},
        {2, 32, " Maximale Anzahl der Iterationen überschritten."},
        {1, 19, " Berechnung beendet: kein Querschnitt konnte beurteilt werden."},
        {2, 19, " Berechnung beendet: kein Querschnitt konnte beurteilt werden."},
        {1, 1, nullptr},
        {1, 24, nullptr},
    };
    for (const auto& c : cases)
    {
        // The page text decides which branch applies; the dialog is then checked against the same
        // expectation.
        const char* page = ULPageEndText(c.order, c.state);
        if (!c.page)
        {
            // A null text means both windows keep the text they already show.
            EXPECT_EQ(page, nullptr) << c.order << "/" << c.state;
            EXPECT_EQ(ULDialogEndText(c.order, c.state), nullptr) << c.order << "/" << c.state;
            continue;
        }
        // Stops this test here, so the comparison below never receives a null page text.
        ASSERT_NE(page, nullptr) << c.order << "/" << c.state;
        // Exact comparison, so it also pins the double space in order 1's state 21 text, which
        // order 2's state 24 text lacks.
        EXPECT_STREQ(page, c.page) << c.order << "/" << c.state;
        EXPECT_NE(ULDialogEndText(c.order, c.state), nullptr) << c.order << "/" << c.state;
    }
    // The dialog has its own shorter wording, which differs from the page text for the same state.
    EXPECT_STREQ(ULDialogEndText(2, 21), " Versagen des Systems auf Stabilität");
    EXPECT_STREQ(ULDialogEndText(1, 10), " kinematische Kette");
}
