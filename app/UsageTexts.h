#pragma once
// The usage texts the demonstration programs show under their fields.

namespace vantrell {

inline constexpr const char* kDateUsageExamples =
    "\"Christmas\", \"easter\", \"presidents day\", \"new years\", \"thanksgiving\", \"2 weeks "
    "from "
    "now\", \"2 days ago\", \"last sunday\", \"2 tuesdays from now\", \"tomorrow\", \"yesterday\" "
    "and "
    "much more.";
inline constexpr const char* kTimeUsageExamples =
    "\"noon\", \"midnight\", \"6\", \"half past 7\", \"15 after 8\", and much more.";

}  // namespace vantrell
