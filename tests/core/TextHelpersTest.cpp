/*
 * Tests the text helpers in Globals. ParseKey takes the n-th value between a pair of named tags,
 * InList gives the 1-based field number of an entry in a delimited list, and FindPopIndex finds
 * the first popup row that matches. DisplayMessage answers the button pressed. Dialog answers come
 * from a ScopedScriptedDialogs queue that each call takes from in order.
 */
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/PopupRows.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseKey, ValuesBetweenTags)
{
    // Two Pump elements with another element between them, to test counting by n.
    const QString two = "<doc><Pump>P1</Pump><x/><Pump>P2</Pump></doc>";
    // n counts from 1, so 0 and any count past the last pair give an empty result. Entities stay
    // undecoded, inner markup comes back raw, and an opening tag that carries attributes does not
    // match.
    const struct {
        const char* key;
        QString text;
        int n;
        const char* expected;
    } cases[] = {
        {"osize", "<a><osize>0.125</osize></a>", 1, "0.125"},
        {"osize", "<a><size>0.125</size></a>", 1, ""},
        {"Pump", two, 1, "P1"},
        {"Pump", two, 2, "P2"},
        {"Pump", two, 3, ""},
        {"Pump", two, 0, ""},
        {"Empty", "<Empty></Empty>", 1, ""},
        {"Name", "<Name>Tom &amp; Co</Name>", 1, "Tom &amp; Co"},
        {"Outer", "<Outer><In>1</In></Outer>", 1, "<In>1</In>"},
        {"Tag", "<Tag id=\"3\">x</Tag>", 1, ""},        // attributes: not found
        {"Open", "<Open>never closed", 1, ""},
        {"pump", "<PUMP> spaced </PUMP>", 1, " spaced "}, // names ignore case; no trimming
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Globals::ParseKey(c.key, c.text, c.n), QString::fromLatin1(c.expected))
            << c.key << " n=" << c.n << " in " << c.text.toStdString();
    }
}

TEST(InList, FieldNumbers)
{
    // Fields are numbered from 1 and compared without regard to case; 0 means absent, and only a
    // whole field matches.
    EXPECT_EQ(Globals::InList("PF3005,PF5007", "PF5007", ","), 2);
    EXPECT_EQ(Globals::InList("PF3005,PF5007", "pf3005", ","), 1);
    EXPECT_EQ(Globals::InList("PF3005,PF5007", "PF1005", ","), 0);
    EXPECT_EQ(Globals::InList("PF3005,PF5007", "PF300", ","), 0); // part of a field
    EXPECT_EQ(Globals::InList("PF3005", "PF3005", ","), 1);
    // The empty middle field of "A,,B" matches an empty entry at position 2, but an empty list
    // gives 0 even for empty text.
    EXPECT_EQ(Globals::InList("A,,B", "", ","), 2);
    EXPECT_EQ(Globals::InList("", "", ","), 0);
    EXPECT_EQ(Globals::InList("", "A", ","), 0);
}

TEST(FindPopIndex, FirstMatchingRowOrDefault)
{
    platform::StringRows rows({"40", "80", "Custom", "80"});
    // Rows are compared without regard to case, and the first match wins: "80" is at both 1 and 3
    // and answers 1.
    EXPECT_EQ(Globals::FindPopIndex("80", &rows, -1), 1);
    EXPECT_EQ(Globals::FindPopIndex("custom", &rows, -1), 2);
    EXPECT_EQ(Globals::FindPopIndex("125", &rows, -1), -1);
    // With no match, the given default comes back unchanged, whether -1 or 0; an empty menu does
    // the same.
    EXPECT_EQ(Globals::FindPopIndex("125", &rows, 0), 0);
    platform::StringRows none;
    EXPECT_EQ(Globals::FindPopIndex("40", &none, -1), -1);
}

TEST(FindPopIndex, MissingMenuIsReported)
{
    ErrorReportingProperties::ResetForTests();
    platform::ScopedScriptedDialogs dialogs;
    // A null menu answers 0, not the default -1, and is recorded as a NilObjectException under
    // Global-FindPopIndex.
    EXPECT_EQ(Globals::FindPopIndex("40", nullptr, -1), 0);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Global-FindPopIndex");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
    ErrorReportingProperties::ResetForTests();
}

TEST(DisplayMessage, AnswersTheButtonPressed)
{
    platform::ScopedScriptedDialogs dialogs;
    QObject window;
    // Scripted answers are taken in push order, one for each dialog.
    dialogs->push(1);
    dialogs->push(0);
    dialogs->push(2);
    dialogs->push(7); // a button that is none of the three
    EXPECT_EQ(Globals::DisplayMessage("Save?", "Changes", "Save", "Cancel", "Don't Save", 3, &window), 1);
    EXPECT_EQ(Globals::DisplayMessage("Save?", "Changes", "Save", "Cancel", "Don't Save", 3, &window), 0);
    EXPECT_EQ(Globals::DisplayMessage("Save?", "Changes", "Save", "Cancel", "Don't Save", 3, nullptr), 2);
    // The fourth answer, 7, names none of the three buttons and comes back as 0.
    EXPECT_EQ(Globals::DisplayMessage("Note", "", "OK", "", "", 0, nullptr), 0);

    ASSERT_EQ(dialogs->asked.size(), 4u);
    const platform::MessageDialogSpec& first = dialogs->asked[0].message;
    EXPECT_EQ(first.message, "Save?");
    EXPECT_EQ(first.explanation, "Changes");
    EXPECT_EQ(first.actionCaption, "Save");
    EXPECT_EQ(first.cancelCaption, "Cancel");
    EXPECT_EQ(first.alternateCaption, "Don't Save");
    EXPECT_EQ(first.icon, 3);
    EXPECT_EQ(first.parent, &window); // shown as a sheet of that window
    EXPECT_EQ(dialogs->asked[2].message.parent, nullptr);
    EXPECT_TRUE(dialogs->asked[3].message.cancelCaption.isEmpty());
}

TEST(DisplayMessage, ActionButtonAloneAnswersOne)
{
    platform::ScopedScriptedDialogs dialogs;
    // Nothing is pushed here, and the expected answer is 1, the action button.
    EXPECT_EQ(Globals::DisplayMessage("Done", "", "OK", "", "", 0, nullptr), 1);
}

} // namespace
