// A temporary folder of this benchmark program alone, for the files it
// writes and reads back.
#pragma once

#include <filesystem>

// Made on first use; removed with everything in it when the program ends.
const std::filesystem::path& BenchTempDir();
