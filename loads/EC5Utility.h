#pragma once
// Small services of the Eurocode 5 timber design that other parts of the
// program share.

class CEC5Utility
{
public:
    // A stored load-duration class (class minus one): 0 … 5 stay, anything
    // else becomes 0.
    int ToLoadDurationClass(int value) const { return value >= 0 && value <= 5 ? value : 0; }
};
