// The values options take, read in one way for every verb: whole numbers,
// finite decimals with ".", lists split at a separator, and a picture size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The whole text must be the number.
bool ParseCliInt(std::string_view text, int& value);
bool ParseCliDouble(std::string_view text, double& value);  // finite only

// "a,b,c" with ',' gives a, b, c; an empty text gives one empty item.
std::vector<std::string_view> SplitCliList(std::string_view text, char separator);

// "WxH" (or "WXH") within the one picture size limit.
bool ParseCliSize(std::string_view text, int& width, int& height);
// What is wrong with a size ParseCliSize refused, for TCliArgs::Bad.
std::string BadCliSize(std::string_view text);
