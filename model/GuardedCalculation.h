#pragma once
// Runs a calculation that a dialog or a text dump needs for what it shows (a
// member's stiffness, the numbering of the degrees of freedom) and reports
// whether it succeeded: every failure the model and numerics signal (an
// invalid relation, a member that asks to be divided, a numeric failure, a
// kinematic chain, a framework exception, a standard exception) is caught,
// so that the caller can say so and go on with what it can show.

#include <functional>

bool RunGuardedCalculation(const std::function<void()>& calculation);
