#pragma once
// What the two ultimate-load windows (the results page of the sheet and the
// stand-alone dialog) do alike with a run: request the results under the
// structure's observer, turn an exception into a stop message, check the
// outcome of each order, set the end texts, the totals and the step lists,
// and open the diagrams. Each window hands in its own fields; where the two
// differ (texts of the start checks and ends, list formats) the window says
// which it uses.

#include "loads/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <functional>
#include <initializer_list>
#include <optional>

class IQUltimateLoadR1;
class IQUltimateLoadR2;
class CCalcULProgress;

// The format of a failed start check of `order` in `state` (with one %u for
// the member); none when the state is no start check.
using ULStartCheckFormat = std::optional<CString> (*)(int order, int state);
// The end text of `order` in `state`; null leaves the text as it was.
using ULEndText = const char* (*)(int order, int state);

// Start checks from the string table (results page) and the German ones of
// the stand-alone dialog.
std::optional<CString> ULStringTableStartCheck(int order, int state);
std::optional<CString> ULGermanStartCheck(int order, int state);

// One step line of a list: its number and load factor through `format`.
CString ULStepLine(const char* format, unsigned number, double factor);

class CULRunOutcome
{
public:
    CDialog& window;
    CString& text1;
    CString& text2;
    double& factor1;
    double& factor2;
    int& hinges1;
    int& hinges2;
    IQUltimateLoadR1*& results1;
    IQUltimateLoadR2*& results2;
    ULStartCheckFormat startCheck;
    ULEndText endText;

    // Runs `request` with the calculation guard and `observer` attached to
    // `system` (if any); an exception becomes a stop message and false.
    bool Request(CSystem* system, IQULObserver* observer, const std::function<void()>& request);
    // The start checks and end texts of the orders `theory` (0, 1 or 2)
    // covers; false when a check failed. A failed first order of a run of
    // both orders shows its text for both.
    bool Conclude(int theory);
    // False with the text and a message when the order's result failed a
    // start check; true without a result.
    bool ValidateResult(int order);
    void SetEndText(int order);
    // Factor (rounded to 0.001) and hinges of each order's last step; 0
    // without a step.
    void RefreshTotals();
    // Blanks both texts and repaints the given fields at once.
    void ClearTexts(std::initializer_list<int> repaintIds);
    // One line per step of the order.
    void FillList(CListBox& list, int order, const char* format);
    // Appends the line of step `count` unless the list has it already; true
    // when it did.
    static bool AppendStep(CListBox& list, int count, double factor, const char* format);
    // The running totals a progress report carries for either order.
    void TakeProgressTotals(CCalcULProgress* progress);
    // Checks the results before a diagram; false without any.
    bool CheckForDiagram(std::initializer_list<int> repaintIds);

    void OpenDeflectionDiagram();
    void OpenInteractionDiagram(double gamma, int interaction);
    void OpenDeterminant();
};

// The cancel request of a run: set by Abort or by Escape seen while pumping.
bool ULCancelRequested(bool& cancel);
