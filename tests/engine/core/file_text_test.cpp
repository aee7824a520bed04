#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/file_text.hpp"

namespace {
namespace fs = std::filesystem;
using engine::FileText;

// Outside files were read whole whatever their size (a 100 MB replay took 3.4 GB); a file is read
// up to its cap and refused one byte past it, with a message naming it and the cap.
TEST(FileText, ReadsUpToItsCapAndRefusesOneBytePast) {
    const fs::path dir = fs::temp_directory_path() / ("linkmoji_file_text_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "at_cap", std::ios::binary) << "0123456789";
    std::ofstream(dir / "past_cap", std::ios::binary) << "0123456789A";

    const FileText::Result atCap = FileText::Read(dir / "at_cap", 10);
    EXPECT_EQ(atCap.status, FileText::Status::Read);
    EXPECT_EQ(atCap.text, "0123456789");
    const FileText::Result past = FileText::Read(dir / "past_cap", 10);
    EXPECT_EQ(past.status, FileText::Status::TooLarge);
    EXPECT_TRUE(past.text.empty());
    EXPECT_EQ(past.size, 11u);
    EXPECT_EQ(FileText::Read(dir, 10).status, FileText::Status::Unreadable) << "a folder";
    EXPECT_EQ(FileText::Read(dir / "missing", 10).status, FileText::Status::Unreadable);

    EXPECT_EQ(FileText::TooLargeMessage("the replay", "r.txt", 17 * FileText::kMegabyte, 16 * FileText::kMegabyte),
              "the replay r.txt is 17825792 bytes; at most 16 MB is read");
    fs::remove_all(dir);
}

} // namespace
