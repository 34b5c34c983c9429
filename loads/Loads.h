#pragma once
// Every load class at once.

#include "loads/ConLL.h"
#include "loads/ConML.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/SuppSettlementSL.h"
#include "loads/TempML.h"
#include "loads/TrapezML.h"
