/*
 * Reads update lists through ReadUpdateList with the test key and a fixed server address. The
 * tests cover which entries come back and in what order, which edits outside or inside the one
 * signature get a list refused, which texts count as unreadable, and which entries are dropped for
 * names or addresses that lead outside the plain file name, program folder or server.
 */
#include "UpdateTestSupport.h"
#include "platform/Dialogs.h"
#include "update/UpdateList.h"

#include <gtest/gtest.h>

using namespace update;
using updatetest::ProgramXml;

namespace {
// Download addresses must match this scheme, host and port, or their entry is dropped.
const QUrl Server("https://updates.example.org");

// Builds an entry with plain relative names and an address under Server, which a list keeps as it
// stands. Each case below changes one field.
cUpdateInfo download(const QString& version, const QString& file)
{
    cUpdateInfo e;
    e.AppVersion = version;
    e.AppPref = "prefs.plist";
    e.AppName = "PumpData.xml";
    e.DownloadURL = "https://updates.example.org/files/" + file;
    e.DownloadFileName = file;
    e.FileVersion = "version";
    e.DownloadFileSig = "AB";
    return e;
}

// A check by hand (quiet false) is used, so any message would be recorded by the scripted dialogs.
UpdateList read(const QByteArray& text, const QString& names = "Program,Data,Help")
{
    return ReadUpdateList(text, names, updatetest::PublicKey(), Server, false);
}
} // namespace

TEST(UpdateListTest, ASignedListGivesOneEntryPerRequestedNameInTheirOrder)
{
    cUpdateInfo help = download("2.5", "help.zip");
    help.Description = "Fixes &amp; more";
    help.FileLocation = "Help/en";
    const QByteArray text = updatetest::SignedList({
        ProgramXml("Help", help, "3"),
        ProgramXml("Program", download("3.2", "prog.tgz"), "1"),
        ProgramXml("Program", download("9.9", "second.tgz"), "1"),
        ProgramXml("Unasked", download("1", "u.zip"), "1"),
    });
    // Entries follow the order of the requested names, not the order of the list. The absent Data
    // name and the unasked element give no entry.
    const UpdateList list = read(text, "Program,Data,Help");
    EXPECT_EQ(list.status, ListRead);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].AppDisplayName, "Program");
    EXPECT_EQ(list.entries[0].AppVersion, "3.2"); // the first of two elements of one name
    EXPECT_EQ(list.entries[0].Action, 1);
    EXPECT_EQ(list.entries[1].AppDisplayName, "Help");
    EXPECT_EQ(list.entries[1].Description, "Fixes &amp; more"); // raw text, escapes kept
    EXPECT_EQ(list.entries[1].FileLocation, "Help/en");
    EXPECT_EQ(list.entries[1].DownloadFileName, "help.zip");
    // Action is the number read from the program's act element.
    EXPECT_EQ(list.entries[1].Action, 3);
}

TEST(UpdateListTest, AnythingNotCoveredByTheOneSignatureIsRefused)
{
    platform::ScopedScriptedDialogs dialogs;
    const QByteArray good = updatetest::SignedList({ProgramXml("Program", download("3.2", "p.tgz"), "1")});
    ASSERT_EQ(read(good, "Program").entries.size(), 1u);

    QByteArray changed = good;
    changed.replace("<appversion>3.2<", "<appversion>3.3<");
    QByteArray secondList = good;
    // A second programlist outside the signed element is refused, even though the signed part is
    // unchanged.
    secondList.replace("</updatelist>", "<programlist>" + ProgramXml("Data", download("5", "d.xml"), "3").toUtf8()
                                            + "</programlist></updatelist>");
    QByteArray secondSig = good;
    // So is a second filesig element.
    secondSig.replace("</updatelist>", "<filesig>00</filesig></updatelist>");
    for (const QByteArray& text : {changed, secondList, secondSig}) {
        const UpdateList list = read(text, "Program,Data");
        EXPECT_EQ(list.status, ListNotVerified);
        EXPECT_TRUE(list.entries.empty());
    }
    // Refused lists raise no message, even though the check is by hand.
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST(UpdateListTest, TextsThatAreNotAListCannotBeRead)
{
    // None of these texts is a complete list with a filesig and a non-empty programlist. Each is
    // reported as unreadable, not as unverified.
    for (const QByteArray& text : {QByteArray(), QByteArray("<html><body>Not Found</body></html>"),
                                   QByteArray("<updatelist><filesig>00</filesig>"),
                                   QByteArray("<updatelist><filesig>00</filesig></updatelist>"),
                                   QByteArray("<updatelist><programlist/></updatelist>")}) {
        const UpdateList list = read(text);
        EXPECT_EQ(list.status, ListUnreadable) << text.toStdString();
        EXPECT_TRUE(list.entries.empty());
    }
}

TEST(UpdateListTest, EntriesWhoseNamesOrAddressLeadElsewhereAreDropped)
{
    struct Case {
        const char* what;
        std::function<void(cUpdateInfo&)> change;
        const char* act;
    } cases[] = {
        {"file name with ..", [](cUpdateInfo& e) { e.DownloadFileName = "../evil.sh"; }, "1"},
        {"file name with a folder", [](cUpdateInfo& e) { e.DownloadFileName = "a/b.zip"; }, "1"},
        {"empty file name", [](cUpdateInfo& e) { e.DownloadFileName = ""; }, "3"},
        {"preferences name ..", [](cUpdateInfo& e) { e.AppPref = ".."; }, "0"},
        {"application name absolute", [](cUpdateInfo& e) { e.AppName = "/etc/passwd"; }, "3"},
        {"application name backslash", [](cUpdateInfo& e) { e.AppName = "..\\x"; }, "2"},
        {"location climbing", [](cUpdateInfo& e) { e.FileLocation = "Help/../../x"; }, "3"},
        {"location absolute", [](cUpdateInfo& e) { e.FileLocation = "/tmp"; }, "3"},
        {"location with empty field", [](cUpdateInfo& e) { e.FileLocation = "a//b"; }, "3"},
        {"other host", [](cUpdateInfo& e) { e.DownloadURL = "https://elsewhere.example.org/p.tgz"; }, "1"},
        {"other scheme", [](cUpdateInfo& e) { e.DownloadURL = "http://updates.example.org/p.tgz"; }, "3"},
        {"other port", [](cUpdateInfo& e) { e.DownloadURL = "https://updates.example.org:8443/p.tgz"; }, "1"},
        {"relative address", [](cUpdateInfo& e) { e.DownloadURL = "/p.tgz"; }, "1"},
    };
    for (const Case& c : cases) {
        cUpdateInfo e = download("3.2", "p.tgz");
        c.change(e);
        // Each list is correctly signed and still reads, so only the changed entry is dropped.
        const UpdateList list = read(updatetest::SignedList({ProgramXml("Program", e, c.act)}), "Program");
        EXPECT_EQ(list.status, ListRead) << c.what;
        EXPECT_TRUE(list.entries.empty()) << c.what;
    }
    // Names a page-only entry never uses need not be plain.
    cUpdateInfo page = download("3.2", "");
    page.DownloadURL = "https://elsewhere.example.org/";
    EXPECT_EQ(read(updatetest::SignedList({ProgramXml("Program", page, "0")}), "Program").entries.size(), 1u);
}

TEST(UpdateListTest, ValuesReadAsRawTextAndActionAsItsLeadingNumber)
{
    EXPECT_EQ(ParseKey("act", "<act>3</act>"), "3");
    EXPECT_EQ(ParseKey("act", "<act/>"), "");
    // Only a bare opening tag matches, so an element with attributes gives an empty string.
    EXPECT_EQ(ParseKey("act", "<act x=\"1\">3</act>"), "");
    // When the element appears twice, the value is empty even though the second one holds 2.
    EXPECT_EQ(ParseKey("act", "<act></act><act>2</act>"), "");
    // Markup inside the element is returned as raw text.
    EXPECT_EQ(ParseKey("d", "<d>a <b>c</b></d>"), "a <b>c</b>");
    // Action is the leading integer of act, so "1.9" gives 1, and "" or "x" give 0.
    for (auto [act, action] : {std::pair{"3", 3}, {"1.9", 1}, {"", 0}, {"x", 0}}) {
        const UpdateList list =
            read(updatetest::SignedList({ProgramXml("Program", download("3", "p.tgz"), act)}), "Program");
        ASSERT_EQ(list.entries.size(), 1u) << act;
        EXPECT_EQ(list.entries[0].Action, action) << act;
    }
}
