/*
 * Checks the two registered file types and the dialog filters built from them. _Initialize
 * registers the types before each test and ResetForTests clears them afterwards, so the registered
 * count is per test.
 */
#include "core/FileTypes.h"

#include <gtest/gtest.h>

namespace {

class FileTypesTest : public ::testing::Test {
protected:
    void SetUp() override { FileTypes::_Initialize(); }
    void TearDown() override { FileTypes::ResetForTests(); }
};

TEST_F(FileTypesTest, TwoTypesWithTheirCodes)
{
    const auto project = FileTypes::DuvaroFile();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->Name, "Duvaro Rozeze File");
    EXPECT_EQ(project->Extensions, ".kvkp");
    EXPECT_EQ(project->MacType, "kvz");
    EXPECT_EQ(project->MacCreator, "KQRy");
    // MacTypeCode pads the three-character type with a space to four characters.
    EXPECT_EQ(project->MacTypeCode(), "kvz ");
    EXPECT_EQ(project->ToText(), "Duvaro Rozeze File");
    EXPECT_EQ(FileTypes::pPumpDataFile->Name, "Duvaro Rozeze PumpData File");
    EXPECT_EQ(FileTypes::pPumpDataFile->MacType, "kvp");
    EXPECT_EQ(FileTypes::pPumpDataFile->MacCreator, "KQRy");
    // Converting again registers nothing more.
    EXPECT_EQ(FileTypes::Registered().size(), 2u);
}

TEST_F(FileTypesTest, DialogFilters)
{
    // All() joins the type names, each ended by ';'. For several types NameFilters puts a combined
    // filter first, then one per type; an unknown name gives no filter.
    EXPECT_EQ(FileTypes::All(), "Duvaro Rozeze File;Duvaro Rozeze PumpData File;");
    EXPECT_EQ(FileTypes::NameFilters(FileTypes::All()),
              QStringList({"Duvaro Rozeze File, Duvaro Rozeze PumpData File (*.kvkp *.kvp)",
                           "Duvaro Rozeze File (*.kvkp)", "Duvaro Rozeze PumpData File (*.kvp)"}));
    EXPECT_EQ(FileTypes::NameFilters(FileTypes::DuvaroFile()->ToText()), QStringList({"Duvaro Rozeze File (*.kvkp)"}));
    EXPECT_TRUE(FileTypes::NameFilters("Unknown Type;").isEmpty());
}

} // namespace
