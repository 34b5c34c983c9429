#pragma once
// The concentrated member loads live together with their common base.

#include "loads/ConML.h"
