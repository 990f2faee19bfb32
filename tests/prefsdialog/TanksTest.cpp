// The Tanks tab: the working catalogue, the selected tank's form and the default tank.
#include "DialogTestSupport.h"

using dialogtest::DialogTest;
using dialogtest::Tank;

// WriteFiles(false) with no tank list gives three tanks. With none selected, the name field,
// Delete and Set Default stay disabled, yet the label still names the saved default.
TEST_F(DialogTest, TankListOpensWithNothingSelectedAndTheFormShut)
{
    WriteFiles(false);
    auto d = Open();
    EXPECT_EQ(Rows(d->lbTanks), (QStringList{"Single 1000", "Two <A>", "Baffled"}));
    EXPECT_EQ(d->lbTanks->ListIndex(), -1);
    EXPECT_FALSE(d->efTankName->Enabled());
    EXPECT_FALSE(d->bbTankDel->Enabled());
    EXPECT_FALSE(d->bbSetDefaultTank->Enabled());
    EXPECT_EQ(d->stTankDefault->Text(), "Current Default: Two <A>");
    // With no selection, the radio and material changes must leave TempTanks alone. The check
    // joins each tank's Compartment and Type, so "Two" and "Concrete" read "TwoConcrete".
    d->rbTankCompartment(2)->SetValue(true); // no tank selected: no tank changes
    d->pmTankMaterial->SetListIndex(1);
    QStringList kinds;
    for (const TankType& t : d->TempTanks) kinds << t.Compartment + t.Type;
    EXPECT_EQ(kinds, (QStringList{"SingleConcrete", "TwoConcrete", "BaffledConcrete"}));
}

TEST_F(DialogTest, SelectingATankShowsItAndChangesNothingButAnUnknownCompartment)
{
    TankType odd = Tank("Odd", 900, "");
    odd.Type = QStringLiteral("Steel");
    // A hand-edited catalogue may name the kind in any letter case.
    WriteFiles(false, {Tank("Two", 1500, "Two"), Tank("Baffled", 1200, "Baffled"), Tank("two", 1500, "two"),
                       Tank("BAFFLED", 1200, "BAFFLED"), odd});
    auto d = Open();
    // Each case pairs a list row with the compartment radio expected on and the material shown.
    // Letter case of the compartment does not matter ("two" and "Two" both give radio 1), and the
    // empty compartment of row 4 gives radio 0.
    const struct {
        int row;
        int radio;
        const char* material;
    } cases[] = {{0, 1, "Concrete"}, {1, 2, "Concrete"}, {2, 1, "Concrete"}, {3, 2, "Concrete"}, {4, 0, "Concrete"}};
    for (const auto& c : cases) {
        d->lbTanks->SetListIndex(c.row);
        EXPECT_TRUE(d->rbTankCompartment(c.radio)->Value()) << c.row;
        EXPECT_EQ(d->pmTankMaterial->Text(), c.material);
        EXPECT_TRUE(d->efTankGals->Enabled());
    }
    // The form still holds row 4, the last one selected, so these fields show the "Odd" tank.
    EXPECT_EQ(d->efTankHeight->Text(), "60.5");
    EXPECT_EQ(d->efTankSize->Text(), "900");
    EXPECT_EQ(d->TempTanks[4].Type, "Steel");          // shown as the first material, kept as it was
    // Of the tanks checked here, only the one whose compartment matched no radio is rewritten on
    // selection, to "Single".
    EXPECT_EQ(d->TempTanks[4].Compartment, "Single"); // the radio that went on names it
    // A compartment that matched a radio is left as it was written.
    EXPECT_EQ(d->TempTanks[0].Compartment, "Two");
    EXPECT_FLOAT_EQ(d->TempTanks[0].LidThickness, 4);
}

// Each edit is stored into TempTanks[1] at once. Numbers are read leniently: "1250.7" stores 1250
// as a whole size, ".5" stores 0.5, empty text stores 0 and "22x" keeps its leading 22.
TEST_F(DialogTest, TankFieldsStoreIntoTheSelectedTankAsTheyAreTyped)
{
    WriteFiles(false);
    auto d = Open();
    d->lbTanks->SetListIndex(1);
    d->efTankName->SetText(QStringLiteral("Renamed & <co>"));
    // Renaming updates the list row at once, markup characters included.
    EXPECT_EQ(d->lbTanks->List(1), "Renamed & <co>");
    d->efTankSize->SetText(QStringLiteral("1250.7"));
    d->efTankHeight->SetText(QStringLiteral(".5"));
    d->efTankLidThickness->SetText(QString());
    d->efTankGals->SetText(QStringLiteral("22x"));
    // Material index 1 is "Fiberglass" and compartment radio 2 is "Baffled", as the checks below
    // show.
    d->pmTankMaterial->SetListIndex(1);
    d->rbTankCompartment(2)->SetValue(true);
    const TankType& t = d->TempTanks[1];
    EXPECT_EQ(t.Name, "Renamed & <co>");
    EXPECT_EQ(t.Size, 1250);
    EXPECT_FLOAT_EQ(t.Height, 0.5f);
    EXPECT_FLOAT_EQ(t.LidThickness, 0);
    EXPECT_FLOAT_EQ(t.GalsPerInch, 22);
    EXPECT_EQ(t.Type, "Fiberglass");
    EXPECT_EQ(t.Compartment, "Baffled");
    // Leaving the tank and coming back refills the form from the stored values, so it shows 1250
    // rather than "1250.7" and "0.5" rather than ".5". The other tank keeps its name.
    d->lbTanks->SetListIndex(0);
    d->lbTanks->SetListIndex(1);
    EXPECT_EQ(d->efTankSize->Text(), "1250");
    EXPECT_EQ(d->efTankHeight->Text(), "0.5");
    EXPECT_EQ(d->TempTanks[0].Name, "Single 1000");
}

TEST_F(DialogTest, TanksAreAddedAndDeletedAndTheDefaultFollowsByName)
{
    WriteFiles(false, {Tank("T1"), Tank("T2"), Tank("Two <A>"), Tank("T4"), Tank("T5")});
    auto d = Open();
    // Each Add appends a blank "New Tank" and selects it. After three pushes the selection is row
    // 7, with size 0, the first compartment radio and an empty type.
    for (int i = 0; i < 3; ++i) d->bbTankAdd->Push();
    EXPECT_EQ(Rows(d->lbTanks).mid(5), (QStringList{"New Tank", "New Tank", "New Tank"}));
    EXPECT_EQ(d->lbTanks->ListIndex(), 7);
    EXPECT_EQ(d->efTankSize->Text(), "0");
    EXPECT_TRUE(d->rbTankCompartment(0)->Value());
    EXPECT_EQ(d->TempTanks[7].Type, "");

    // Row 3 is "T4". Deleting it moves the selection to row 0, and the default, which is kept by
    // name, stays.
    d->lbTanks->SetListIndex(3); // another tank: the default stays
    d->bbTankDel->Push();
    EXPECT_EQ(d->lbTanks->ListIndex(), 0);
    EXPECT_EQ(d->PrefsTemp[0]->DKDefaultTank, "Two <A>");
    // Row 2 is "Two <A>", the default. Deleting it clears DKDefaultTank, and the label keeps only
    // its prefix.
    d->lbTanks->SetListIndex(2); // the default tank itself
    d->bbTankDel->Push();
    EXPECT_EQ(Rows(d->lbTanks).mid(0, 3), (QStringList{"T1", "T2", "T5"}));
    EXPECT_EQ(d->PrefsTemp[0]->DKDefaultTank, "");
    EXPECT_EQ(d->stTankDefault->Text(), "Current Default:");

    // Row 1 is now "T2".
    d->lbTanks->SetListIndex(1);
    d->bbSetDefaultTank->Push();
    EXPECT_EQ(d->PrefsTemp[0]->DKDefaultTank, "T2");
    EXPECT_EQ(d->stTankDefault->Text(), "Current Default: T2");
    while (d->lbTanks->ListCount() > 0) d->bbTankDel->Push();
    EXPECT_EQ(d->lbTanks->ListIndex(), -1);
    EXPECT_FALSE(d->bbTankDel->Enabled());
    EXPECT_FALSE(d->bbSetDefaultTank->Enabled());
    EXPECT_EQ(d->efTankName->Text(), "");
    // OK writes the emptied catalogue to the user tank file, which reads back with no tanks.
    d->pbOK->Push();
    std::vector<TankType> written;
    prefs::ReadTankFile(prefs::UserTankFilePath(), written);
    EXPECT_TRUE(written.empty());
}
