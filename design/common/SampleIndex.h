#pragma once
// A design result keeps the governing sample of a check as the sample's
// index in the member's results (first-order or envelope), valid as long as
// those results are. kNoSample marks a check that took no sample; a reader
// tests for it before it looks the sample up.

inline constexpr int kNoSample = -1;
