/*
 * Checks the update module's pure helpers against fixed cases: comparing versions, splitting file
 * names, reading installed versions from a preferences file and an installed item, and the texts
 * of offers, closing messages, progress and errors. Each test builds its input in memory or in
 * temporary directories and asserts the exact strings and flags the helpers return, so a change of
 * wording or rule shows up as a failed case.
 */
#include "platform/Files.h"
#include "update/UpdateTexts.h"
#include "update/UpdateVersions.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace update;

// IsNewer reads each side as one decimal number, as the cases show: "2.10" is 2.1, so it is not
// newer than "2.9", and "3.05" is below "3.1". An empty installed version loses to "0.1", while
// "abc" against "0" is not newer.
TEST(VersionsTest, VersionsCompareAsSingleDecimalNumbers)
{
    struct {
        const char* installed;
        const char* offered;
        bool newer;
    } cases[] = {{"3.1", "3.2", true}, {"3.1", "3.1", false}, {"3.1", "3.05", false}, {"2.9", "2.10", false},
                 {"2.10", "2.9", true},  {"1.2.3", "1.3", true}, {"", "0.1", true},    {"9999", "10000", true},
                 {"9999", "12", false},  {"abc", "0", false}};
    for (const auto& c : cases) EXPECT_EQ(IsNewer(c.installed, c.offered), c.newer) << c.installed << " " << c.offered;
}

// Index 0 asks for the part before the last dot and 1 for the part from it on; a name without a
// dot gives two empty parts, and a trailing dot keeps "." as the extension.
TEST(VersionsTest, FileNameSplitsAtItsLastDot)
{
    struct {
        const char* name;
        const char* base;
        const char* ext;
    } cases[] = {{"plan.old.xml", "plan.old", ".xml"}, {"plan", "", ""}, {".xml", "", ".xml"}, {"plan.", "plan", "."}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileName(c.name, 0), c.base) << c.name;
        EXPECT_EQ(GetFileName(c.name, 1), c.ext) << c.name;
    }
}

TEST(VersionsTest, InstalledVersionsComeFromThePreferencesFileOrTheInstalledItem)
{
    QTemporaryDir prefs, program;
    QDir(program.path()).mkpath("Help/en");
    auto write = [](const QString& path, const QByteArray& text) { ASSERT_TRUE(platform::WriteFileAtomic(path, text)); };
    // The preferences file names the program's folder in app_path, and the item files are written
    // under that folder at FileLocation/AppName, where GetVersionInfo finds them.
    write(prefs.filePath("p.plist"), "<version>3.1</version><app_path>" + program.path().toUtf8() + "</app_path>");
    write(program.filePath("Help/en/help.xml"), "<hv>2.10</hv><hv>7</hv>");
    write(program.filePath("data.xml"), "<dv x=\"1\">4</dv>");

    auto entry = [](int action, const char* pref, const char* offered, const char* location, const char* name,
                    const char* element) {
        cUpdateInfo e;
        e.Action = action;
        e.AppPref = pref;
        e.AppVersion = offered;
        e.FileLocation = location;
        e.AppName = name;
        e.FileVersion = element;
        return e;
    };
    std::vector<cUpdateInfo> entries = {
        entry(1, "p.plist", "3.2", "", "", ""),                     // program: newer
        entry(0, "p.plist", "3.1", "", "", ""),                     // program: equal
        entry(1, "absent.plist", "99", "", "", ""),                 // no preferences file
        entry(3, "p.plist", "2.05", "Help/en", "help.xml", "hv"),   // 2.10 installed, first element counts
        entry(3, "p.plist", "50", "", "missing.xml", "dv"),         // item absent
        entry(2, "p.plist", "0.5", "", "data.xml", "dv"),           // element with an attribute reads empty
    };
    GetVersionInfo(entries, prefs.path());
    // Where no version can be read, CurrentVersion comes back as "9999", so the offers of 99 and
    // 50 are not newer. The 2.05 offer is below the 2.10 read from help.xml, and the empty reading
    // of data.xml loses to 0.5.
    const char* current[] = {"3.1", "3.1", "9999", "2.10", "9999", ""};
    const bool available[] = {true, false, false, false, false, true};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].CurrentVersion, current[i]) << i;
        EXPECT_EQ(entries[i].UpdateAvailable, available[i]) << i;
    }
    // AppPath is filled from app_path only when the preferences file exists.
    EXPECT_EQ(entries[0].AppPath, program.path());
    EXPECT_TRUE(entries[2].AppPath.isEmpty());
}

// Actions 1 and 3 offer a Download or Install button with the downloads page as the alternate; 0
// and 2 offer only the downloads page, and 4 yields no offer.
TEST(TextsTest, OffersFollowTheEntrysAction)
{
    cUpdateInfo e;
    e.AppDisplayName = "DuvaroZozido Data File";
    e.AppVersion = "2.5";
    struct {
        int action;
        const char* button;
        const char* alternate;
    } cases[] = {{1, "Download", "Go to Downloads page"}, {3, "Install", "Go to Downloads page"},
                 {0, "Go to Downloads page", ""},        {2, "Go to Downloads page", ""}};
    for (const auto& c : cases) {
        e.Action = c.action;
        const auto offer = OfferFor(e);
        ASSERT_TRUE(offer) << c.action;
        EXPECT_EQ(offer->message, "A new version of DuvaroZozido Data File is available.");
        EXPECT_EQ(offer->explanation, "Version: 2.5\n\n"); // an empty description
        EXPECT_EQ(offer->action, c.button);
        EXPECT_EQ(offer->cancel, "Cancel");
        EXPECT_EQ(offer->alternate, c.alternate);
        EXPECT_EQ(offer->icon, 0);
    }
    e.Action = 4;
    EXPECT_FALSE(OfferFor(e));

    // ClosingMessage covers codes 0 to 2 and returns nothing for 3.
    const auto none = ClosingMessage(0);
    EXPECT_EQ(none->message, "No updates are available at this time.");
    EXPECT_EQ(none->explanation, "");
    EXPECT_EQ(ClosingMessage(1)->message, "Had trouble reading update list");
    EXPECT_EQ(ClosingMessage(2)->message, "Couldn't read update list from server.");
    EXPECT_EQ(ClosingMessage(2)->explanation, "Please try again later.");
    EXPECT_EQ(ClosingMessage(2)->action, "OK");
    EXPECT_TRUE(ClosingMessage(2)->cancel.isEmpty() && ClosingMessage(2)->alternate.isEmpty());
    EXPECT_FALSE(ClosingMessage(3));
    EXPECT_EQ(none->icon, 0);
    EXPECT_EQ(ClosingMessage(1)->icon, 2);
    EXPECT_EQ(DownloadError(102).icon, 1);
}

TEST(TextsTest, ProgressAndErrorTexts)
{
    // 1572864 bytes is exactly 1.5 MB; 5000000 / 1048576 is about 4.768, shown to two places as
    // 4.77.
    EXPECT_EQ(ProgressText(1048576 * 3 / 2, 5000000), "1.5 MB of 4.77 MB");
    EXPECT_EQ(ProgressText(0, 0), "0 MB of 0 MB");
    EXPECT_EQ(Megabytes(1048576), "1");
    EXPECT_EQ(Megabytes(1048576LL * 3000), "3000"); // no thousands separator
    EXPECT_EQ(ProgressTitle("DuvaroZozido Help Files"), "Downloading DuvaroZozido Help Files");

    EXPECT_EQ(DownloadError(102).explanation, "Error 102: The connection was lost.");
    EXPECT_EQ(DownloadError(103).explanation, "Error 103: Could not resolve the address of the update server.");
    EXPECT_EQ(DownloadError(101).explanation, "Error 101: Unknown Error");
    EXPECT_EQ(DownloadError(104).message, "An error occured in downloading the update.");
    EXPECT_EQ(DownloadErrorText(1), "Could not create destination file.");
    EXPECT_EQ(DownloadErrorText(108), "Out of memory.");
    EXPECT_EQ(ChecksumError().explanation, "There was an MD5 checksum error, which usually means the download was "
                                           "incomplete.  You may rerun the updater and try again.");
}
