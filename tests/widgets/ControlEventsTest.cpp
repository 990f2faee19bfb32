// Values set from code raise the same events as the user's changes, and list
// maintenance raises none.
#include "WidgetFixture.h"

#include "platform/widgets/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// SetText raises TextChange before it returns, and only when the text differs; the typed "0" lands
// after the existing text because the caret sits at its end.
TEST(ControlEvents, EditFieldTextFromCodeRaisesTextChangeBeforeReturning)
{
    WidgetWindow w;
    auto* ef = w.add<EditField>(60, 90, 80, 19, false);
    QStringList seen;
    ef->TextChange = [&] { seen << ef->Text(); };
    ef->SetText("12.5");
    EXPECT_EQ(seen, QStringList{"12.5"});
    ef->SetText("12.5"); // same text: nothing changed
    EXPECT_EQ(seen.size(), 1);
    // A user's edit (typing into the Qt widget) raises it too.
    QTest::keyClicks(static_cast<QLineEdit*>(ef->Widget()), "0");
    EXPECT_EQ(seen.last(), "12.50");
}

TEST(ControlEvents, SettingsAppliedBeforeHandlersRaiseNothing)
{
    WidgetWindow w;
    auto* cb = w.add<CheckBox>(60, 90, 80, 20);
    // With no Action assigned yet, setting the value raises nothing; after that each change from
    // code or from a click raises one Action, and the click toggles the box back to checked.
    cb->SetValue(true); // designed setting, no handler yet
    int actions = 0;
    cb->Action = [&] { ++actions; };
    EXPECT_EQ(actions, 0);
    cb->SetValue(false);
    EXPECT_EQ(actions, 1);
    static_cast<QCheckBox*>(cb->Widget())->click();
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(cb->Value());
}

// Only a change of the chosen row raises Change: adding, inserting and deleting rows never do, and
// setting the same index twice raises it once.
TEST(ControlEvents, PopupRowsChangeWithoutEvents)
{
    WidgetWindow w;
    auto* pm = w.add<PopupMenu>(60, 90, 80, 20);
    int changes = 0;
    pm->Change = [&] { ++changes; };
    pm->AddRows({"A", "B", "C"});
    EXPECT_EQ(pm->ListIndex(), -1); // adding rows selects nothing
    EXPECT_EQ(changes, 0);
    pm->SetListIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pm->Text(), "B");
    pm->SetListIndex(1);
    EXPECT_EQ(changes, 1);
    pm->InsertRow(0, "Z"); // the selection follows its row
    // Inserting at 0 pushes "B" from 1 to 2 and the selection with it, still without Change.
    EXPECT_EQ(pm->ListIndex(), 2);
    pm->DeleteAllRows();
    pm->AddRows({"X", "Y"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pm->ListIndex(), -1);
    // The user's choice.
    static_cast<QComboBox*>(pm->Widget())->setCurrentIndex(0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(pm->Text(), "X");
}

TEST(ControlEvents, ComboBoxRowPutsItsTextInTheBox)
{
    WidgetWindow w;
    auto* cbo = w.add<ComboBox>(60, 90, 80, 19);
    QStringList events;
    cbo->Change = [&] { events << "Change:" + cbo->Text(); };
    cbo->TextChanged = [&] { events << "Text:" + cbo->Text(); };
    cbo->SetText("1/8");
    cbo->AddRows({"0.125", "0.25"});
    EXPECT_EQ(cbo->Text(), "1/8"); // rows leave the typed text alone
    // Choosing a row raises TextChanged first and Change after, both with the row's text already
    // in the box.
    cbo->SetListIndex(1);
    EXPECT_EQ(cbo->Text(), "0.25");
    EXPECT_EQ(events, (QStringList{"Text:1/8", "Text:0.25", "Change:0.25"}));
}

TEST(ControlEvents, RadioActionOnlyOnTheButtonThatGoesOn)
{
    WidgetWindow w;
    auto* a = w.add<RadioButton>(60, 90, 80, 20);
    auto* b = w.add<RadioButton>(60, 120, 80, 20);
    QStringList seen;
    a->Action = [&] { seen << "a"; };
    b->Action = [&] { seen << "b"; };
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value()); // none on is allowed
    // The two buttons share a parent, so turning b on turns a off; only the button going on raises
    // Action, and a turned off from code raises nothing.
    a->SetValue(true);
    b->SetValue(true);
    EXPECT_FALSE(a->Value());
    static_cast<QRadioButton*>(a->Widget())->click();
    EXPECT_EQ(seen, (QStringList{"a", "b", "a"}));
    a->SetValue(false);
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(seen.size(), 3);
}

TEST(ControlEvents, FailureInUserEventGoesToUnhandledHandlerAndFromCodeToCaller)
{
    WidgetWindow w;
    auto* pb = w.add<PushButton>(60, 90, 80, 20);
    auto* cb = w.add<CheckBox>(60, 120, 80, 20);
    int reported = 0;
    SetUnhandledExceptionHandler([&] { ++reported; });
    pb->Action = [] { throw std::runtime_error("boom"); };
    cb->Action = [] { throw std::runtime_error("boom"); };
    w.window->show();
    // The click comes through Qt's event dispatch, where the throw is caught and reported;
    // SetValue from code lets the same throw reach the caller unreported.
    QTest::mouseClick(pb->Widget(), Qt::LeftButton);
    EXPECT_EQ(reported, 1);
    EXPECT_THROW(cb->SetValue(true), std::runtime_error);
    EXPECT_EQ(reported, 1);
    SetUnhandledExceptionHandler(nullptr);
}
