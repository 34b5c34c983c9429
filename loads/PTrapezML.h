#pragma once
// The trapezoidal member loads live together with their common base.

#include "loads/TrapezML.h"
