#pragma once
// How the first- and second-order group envelopes merge one candidate into
// the envelope vectors, shared by CCalcSPGroup1 and CCalcSPGroup2.
//
// An envelope vector is made of groups of 3 values, each group the values
// that belong to one extreme: a member point has 12 groups (0 … 5 of the
// forces, 6 … 11 of the displacements; within each six, three maxima then
// three minima), a node or support 6 groups (three maxima, three minima).
// Group k is governed by its component k % 3.

#include "numerics/Matrix.h"
#include "platform/core/Types.h"

class IQMember;

namespace envelope_merge
{
// Absolute tolerance of positions and of competing sample values.
inline constexpr double kEps = 1.1920928955078125e-07;

bool IsMaximumGroup(int k);

// Row of the value that governs group k.
UINT Governing(int k);

void CopyGroup(CMatrix<double>& w, int g, const double* v);

// Member point: force groups 0 … 5 compete with F, displacement groups
// 6 … 11 with D; a candidate within kEps of the current value wins. taken[g]
// tells which groups took the candidate.
void MergeSampleValues(CMatrix<double>& w, const double* F, const double* D, bool* taken);

// Node or support: maxima take an equal candidate, minima do not (relative
// tolerance).
void MergeValues18(CMatrix<double>& w, const double* v);

// f1 where the entry's extreme is unfavourable, f2 where it is favourable;
// `applied` (when given) receives the factor of each group.
void ApplyEntryFactors(CMatrix<double>& v, int groups, double f1, double f2, double* applied = nullptr);

// A group's rule: 0 adds, 1 takes the extremes, 2 combines by SRSS.
template <class Envelope>
void Feed18(Envelope* env, const CMatrix<double>& w, int rule)
{
    if (rule == 0)
        env->AddValues(w);
    else if (rule == 1)
        env->UpdateExtremes(w);
    else if (rule == 2)
        env->CombineSRSS(w);
}

// As Feed18 for an entry, which is only added or enveloped.
template <class Envelope>
void FeedEntry18(Envelope* env, const CMatrix<double>& w, int rule)
{
    if (rule == 0)
        env->AddValues(w);
    else if (rule == 1)
        env->UpdateExtremes(w);
}

// Number of a member's parts, at least 1.
int Parts(const IQMember* member);
}  // namespace envelope_merge
