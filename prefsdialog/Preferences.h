#pragma once
// The preferences dialog: the defaults every new design starts from, the user's
// own pipe classes and friction coefficients, and the tank catalogue.
//
// The dialog edits working copies only (PrefsTemp, TempPipeData, TempTanks); OK
// hands them to the program's preferences and rewrites the preferences and tank
// files, Cancel and the close button drop them. Controls are created from the
// layout tables (PrefsLayout*.cpp) before any handler is attached; a value set
// from code raises the control's handler at once, and SetupFlag / TankFlag tell a
// handler that the change comes from the dialog filling its own controls.
#include "core/PipeClassType.h"
#include "core/SmallRecords.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/Window.h"
#include "prefs/PrefType.h"
#include "prefs/TankCatalogue.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

class Preferences : public platform::Window {
    Q_OBJECT
public:
    Preferences();
    ~Preferences() override;
    // The open dialog, or null: there is never more than one.
    static Preferences* Existing();

    // ---- Working copies and state
    PrefPair PrefsTemp;             // 0: US inputs and every program-wide option; 1: metric inputs
    int32_t P_US_MetricFlag = 0;    // element the Pressurized tab shows
    int32_t NP_US_MetricFlag = 0;   // element the Non-Pressurized tab shows
    int32_t Pipe_US_MetricFlag = 0; // element whose pipe classes the Pipes tab shows
    int32_t MaxDefaultCoeffs = 0;   // last built-in coefficient row
    int32_t OldPosition = 0;        // row a drag started at
    std::shared_ptr<PipeClassType> TempPipeData;
    bool SetupFlag = false;
    bool TankFlag = false;
    std::vector<TankType> TempTanks;
    // The pump vault models offered on the Settings tab, in the vault table's order.
    QStringList VaultNames = {QStringLiteral("QTM57-1813"), QStringLiteral("QTM57-1819"),
                              QStringLiteral("QTM68-1819")};
    // Run however the dialog closes, after the files are written: the main window
    // reloads its tank catalogue here.
    std::function<void()> Closed;

    // ---- Frame and General tab
    platform::TabPanel* TabPanel1 = nullptr;
    platform::PushButton* pbDefaults = nullptr;
    platform::PushButton* pbCancel = nullptr;
    platform::PushButton* pbOK = nullptr;
    platform::ControlArray<platform::RadioButton> rbPressurized;
    platform::CheckBox* cbUpdate = nullptr;
    platform::CheckBox* cbRoundFlag = nullptr;
    platform::CheckBox* cbMetricFlag = nullptr;
    platform::ControlArray<platform::RadioButton> rbProjectType;

    // ---- Settings tab
    platform::ControlArray<platform::RadioButton> rbDosing;
    platform::CheckBox* cbSingleFloat = nullptr;
    platform::CheckBox* cbDemandROFloat = nullptr;
    platform::CheckBox* cbAnalogTimer = nullptr;
    platform::CheckBox* cbTimedDoseROFloat = nullptr;
    platform::CheckBox* cbTimedDoseOverFloat = nullptr;
    platform::CheckBox* cbColdWeather = nullptr;
    platform::ControlArray<platform::RadioButton> rbColdWeather;
    platform::EditField* efGalsPerDay = nullptr;
    platform::EditField* efTankDepth = nullptr;
    platform::EditField* efHWA = nullptr;
    platform::EditField* efPumpOn = nullptr;
    platform::EditField* efPumpOff = nullptr;
    platform::EditField* efPumpRO = nullptr;
    platform::EditField* efReserve = nullptr;
    platform::EditField* efSurge = nullptr;
    platform::PopupMenu* pmQTM = nullptr;
    platform::CheckBox* cbExtSB = nullptr;
    platform::PopupMenu* pmTimerDose = nullptr;

    // ---- Pressurized and Non-Pressurized tabs (their inputs are reached by name
    // through the tables of PrefsInputs.cpp)
    platform::PopupMenu* pmPDischSize = nullptr;
    platform::ComboBox* cboPOrificeSize = nullptr;
    platform::ComboBox* cboPResidualHead = nullptr;
    platform::ComboBox* cboPOrificeSpacing = nullptr;
    platform::ControlArray<platform::RadioButton> rbPUSMetric;
    platform::PopupMenu* pmNPDischSize = nullptr;
    platform::ControlArray<platform::RadioButton> rbNPUSMetric;

    // ---- Pipes tab
    platform::ListBox* lbPipeType = nullptr;
    platform::ListBox* lbPipeSize = nullptr;
    platform::ListBox* lbPipeCoeff = nullptr;
    platform::BevelButton* bbPipeTypeAdd = nullptr;
    platform::BevelButton* bbPipeTypeDel = nullptr;
    platform::BevelButton* bbPipeSizeAdd = nullptr;
    platform::BevelButton* bbPipeSizeDel = nullptr;
    platform::BevelButton* bbPipeCoeffAdd = nullptr;
    platform::BevelButton* bbPipeCoeffDel = nullptr;
    platform::StaticText* stCurrentCoefflbl = nullptr;
    platform::StaticText* stCurrentCoeff = nullptr;
    platform::ControlArray<platform::RadioButton> rbUSMetricPipe;

    // ---- Tanks tab
    platform::ListBox* lbTanks = nullptr;
    platform::EditField* efTankName = nullptr;
    platform::EditField* efTankManuf = nullptr;
    platform::ControlArray<platform::RadioButton> rbTankCompartment;
    platform::PopupMenu* pmTankMaterial = nullptr;
    platform::EditField* efTankSize = nullptr;
    platform::EditField* efTankHeight = nullptr;
    platform::EditField* efTankInvertHeight = nullptr;
    platform::EditField* efTankLidThickness = nullptr;
    platform::EditField* efTankGals = nullptr;
    platform::BevelButton* bbTankAdd = nullptr;
    platform::BevelButton* bbTankDel = nullptr;
    platform::BevelButton* bbSetDefaultTank = nullptr;
    platform::StaticText* stTankDefault = nullptr;

    // A control by name (and element), of the kind asked for; null when there is none.
    template <typename T>
    T* Control(const char* name, int index = -1) const
    {
        return dynamic_cast<T*>(Find(QString::fromLatin1(name), index));
    }

    // ---- Construction (PrefsCreate.cpp, PrefsHandlers.cpp)
    void CreateControls();
    void AttachHandlers();

    // ---- Opening, closing and the files (Preferences.cpp, PrefsFiles.cpp)
    void Event_Open();
    void Event_Close();
    void Prefs_ReadFile();
    void Prefs_WriteFile();
    void Tanks_ReadFile();
    void Tanks_WriteFile();
    void Prefs_TempToPerm();
    void pbOK_Action();
    void pbCancel_Action();
    void pbDefaults_Action();
    void SetDefaults(int32_t tab);
    void SetHelpTags();
    void TabPanel1_Change();

    // ---- Loading the controls and the unit switches (PrefsLoad.cpp)
    void Prefs_Load();
    void SetMetricButtons();
    void Switch_USM_Pressurized(int32_t unit);
    void Switch_USM_NonPressurized(int32_t unit);
    void Switch_USM_Pipes(int32_t unit);
    void PopulatePipeMenus();

    // ---- General, Settings and default-input handlers (PrefsOptions.cpp, PrefsInputs.cpp)
    void rbPressurized_Action(int32_t index);
    void rbProjectType_Action(int32_t index);
    void rbDosing_Action(int32_t index);
    void rbColdWeather_Action(int32_t index);
    void cbColdWeather_Action();
    void PipeClass_Change(const char* classMenu);
    void rbPUSMetric_Action(int32_t index);
    void rbNPUSMetric_Action(int32_t index);

    // ---- Pipes tab (PrefsCoeffs.cpp, PrefsPipeTypes.cpp)
    void PopulatePipeTypes();
    void PopulatePipeSizes();
    void PopulatePipeCoeff();
    void RefreshCatalogue();
    void lbPipeCoeff_Change();
    bool lbPipeCoeff_CellClick(int32_t row, int32_t column);
    void lbPipeCoeff_CellTextChange(int32_t row, int32_t column);
    bool lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString& key);
    bool lbPipeCoeff_CellBackgroundPaint(QPainter& g, int32_t row, int32_t column);
    void bbPipeCoeffAdd_Action();
    void bbPipeCoeffDel_Action();
    void rbUSMetricPipe_Action(int32_t index);
    void lbPipeType_Change();
    void lbPipeType_CellTextChange(int32_t row, int32_t column);
    bool lbPipeType_DragReorderRows(int32_t newPosition);
    void bbPipeTypeAdd_Action();
    void bbPipeTypeDel_Action();
    void lbPipeSize_Change();
    void lbPipeSize_CellTextChange(int32_t row, int32_t column);
    bool lbPipeSize_CellKeyDown(int32_t row, int32_t column, const QString& key);
    bool lbPipeSize_CellBackgroundPaint(QPainter& g, int32_t row, int32_t column);
    bool lbPipeSize_DragReorderRows(int32_t newPosition);
    void bbPipeSizeAdd_Action();
    void bbPipeSizeDel_Action();

    // ---- Tanks tab (PrefsTanks.cpp)
    void PopulateTanks();
    void lbTanks_Change();
    void TankField_TextChange(platform::EditField* field);
    void TankField_LostFocus(platform::EditField* field);
    void pmTankMaterial_Change();
    void rbTankCompartment_Action(int32_t index);
    void bbTankAdd_Action();
    void bbTankDel_Action();
    void bbSetDefaultTank_Action();

private:
    bool coeffRowsLoaded_ = false; // the file's coefficient rows join the working list once
    int32_t currentCoeffRow_ = -1; // the row the current coefficient stands in, -1 for none
    void findCurrentCoeffRow();
    bool makeCurrentCoeff(int32_t row);
    void takeTypedCells();
    // How the catalogue read when the dialog opened: what OK may do to the file.
    prefs::TankReadStatus tankRead_ = prefs::TankReadStatus::NoFile;
    // The tank of the selected row, or null.
    TankType* selectedTank();
    std::vector<::PipeType>* shownTypes();
    ::PipeType* selectedType();
};
