#pragma once
// A design result names the governing point of a check along a member by the
// index of its sample in the owner's member results (first-order result of a
// load case, envelope of a group). kNoSample stands for "no point": the
// check never took one. A reader tests for it before looking the sample up.

inline constexpr int kNoSample = -1;
