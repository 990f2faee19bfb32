#pragma once
// The main window: the project's one document window, with the design edited on four
// tabs (Start, Parameters, Chart, Tank Volumes).
//
// wMain is a facade. Its methods keep their names but stay a few lines each, handing
// the work to the subsystem that owns it. Each subsystem adds its own members in its
// own section below and defines them in its own files (wMainCalc.cpp, wMainChart*.cpp,
// wMainFile*.cpp, ...).
//
// Controls are created from the layout tables (wMainLayout*.cpp) before any handler is
// attached, so building the window raises no event. A control's event is a slot on the
// control (efHWA->TextChange, cvChart->Paint, lbCharts->CellAction); a subsystem binds
// its handlers by adding rows to the table in wMainHandlers.cpp, and its menu commands
// to the table in wMainMenus.cpp. Both tables are applied while the window is built.
#include "chart/ChartDrawing.h"
#include "core/ChartRecords.h"
#include "core/SmallRecords.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/MenuBar.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/Window.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class cAutoUpdate;
namespace reports {
struct TankState;
}

class wMain : public platform::Window {
    Q_OBJECT
public:
    // The one main window: the open one, or a new one built and opened (which runs its
    // whole opening sequence) when none is open.
    static wMain& Instance();
    // The open main window, or null; builds nothing.
    static wMain* Existing();

    wMain();
    ~wMain() override;

    // ---- Properties (initial values as the window is made)
    std::vector<std::array<int32_t, 4>> WarningList = std::vector<std::array<int32_t, 4>>(25, {0, 0, 0, 0});
    std::vector<QString> WarningText = std::vector<QString>(25);
    bool PressurizedFlag = true;
    bool cGM = false;
    bool ChartingOK = false;
    bool CalculatingOK = false;
    QString CurveList;
    bool URLLoadFlag = false;
    CurveRows SystemCurve;
    std::vector<RecentType> Recents;
    float CurrentCoeff = 0;
    bool LoadFlag = false;
    std::vector<TankType> Tanks;
    std::shared_ptr<cAutoUpdate> AutoUpdate;
    bool Chart_LoadChecks = false;
    int32_t lbChartCheckState = 0;
    QString PumpDisplayList;
    bool TankLoadFlag = false;

    // ---- Window
    platform::TabPanel* tabMain = nullptr;
    platform::Timer* Timer1 = nullptr;

    // ---- Start tab
    platform::GroupBox* GroupBox5 = nullptr;
    platform::GroupBox* GroupBox1 = nullptr;
    platform::GroupBox* GroupBox2 = nullptr;
    platform::GroupBox* GroupBox14 = nullptr;
    platform::GroupBox* GroupBox3 = nullptr;
    platform::GroupBox* GroupBox11 = nullptr;
    platform::GroupBox* GroupBox15 = nullptr;
    platform::GroupBox* GroupBox9 = nullptr;
    platform::GroupBox* GroupBox12 = nullptr;
    platform::GroupBox* GroupBox13 = nullptr;
    platform::GroupBox* gbFloatSettings = nullptr;
    platform::ListBox* lbRecents = nullptr;
    platform::PushButton* pbNew = nullptr;
    platform::PushButton* pbOpen = nullptr;
    platform::PushButton* pbBrowse = nullptr;
    platform::StaticText* stProjectName1 = nullptr;
    platform::EditField* efProjectName1 = nullptr;
    platform::StaticText* stProjectName2 = nullptr;
    platform::EditField* efProjectName2 = nullptr;
    platform::ControlArray<platform::RadioButton> rbDosing;      // 0 demand, 1 timed
    platform::CheckBox* cbDDSingleFloat = nullptr;
    platform::CheckBox* cbDDROFloat = nullptr;
    platform::CheckBox* cbAnalogTimer = nullptr;
    platform::CheckBox* cbTDROFloat = nullptr;
    platform::CheckBox* cbTDOverrideFloat = nullptr;
    platform::CheckBox* cbColdWeather = nullptr;
    platform::ControlArray<platform::RadioButton> rbColdWeather; // 0 drain-back, 1 kit
    platform::ControlArray<platform::RadioButton> rbPressurized; // 0 pressurized, 1 not
    platform::Canvas* cvTank = nullptr;
    platform::StaticText* stProjectName11 = nullptr;
    platform::PopupMenu* pmTanks = nullptr;
    platform::StaticText* stProjectName111 = nullptr;
    platform::PopupMenu* pmQTM = nullptr;
    platform::StaticText* stProjectName1111 = nullptr;
    platform::StaticText* stFloatAssembly = nullptr;
    platform::StaticText* stProjectName11111 = nullptr;
    platform::CheckBox* cbEXSB = nullptr;
    platform::Canvas* Canvas2 = nullptr;
    platform::StaticText* stHWA1 = nullptr;
    platform::EditField* efGalsPerDay = nullptr;
    platform::StaticText* StaticText4 = nullptr;
    platform::StaticText* stHWA11 = nullptr;
    platform::EditField* efTankDepth = nullptr;
    platform::StaticText* StaticText20 = nullptr;
    platform::StaticText* stReserve = nullptr;
    platform::EditField* efReserve = nullptr;
    platform::StaticText* StaticText26 = nullptr;
    platform::StaticText* stSurge = nullptr;
    platform::EditField* efSurge = nullptr;
    platform::StaticText* StaticText7 = nullptr;
    platform::StaticText* stHWA = nullptr;
    platform::EditField* efHWA = nullptr;
    platform::StaticText* StaticText5 = nullptr;
    platform::StaticText* stPumpOn = nullptr;
    platform::EditField* efPumpOn = nullptr;
    platform::StaticText* StaticText6 = nullptr;
    platform::StaticText* stPumpOff = nullptr;
    platform::EditField* efPumpOff = nullptr;
    platform::StaticText* stPumpOfflbl = nullptr;
    platform::StaticText* stPumpRO = nullptr;
    platform::EditField* efPumpRO = nullptr;
    platform::StaticText* stPumpROlbl = nullptr;

    // ---- Parameters tab: frames
    platform::GroupBox* gbParameters = nullptr;
    platform::GroupBox* gbCalculation = nullptr;
    platform::GroupBox* gbStaticHead = nullptr;
    platform::GroupBox* gbPipeVolumes = nullptr;
    platform::GroupBox* gbFrictionalHeadLoss = nullptr;
    platform::GroupBox* gbSizePump = nullptr;
    platform::GroupBox* gbMsgBox = nullptr;
    // ---- Parameters tab: inputs
    platform::PopupMenu* pmDischSize = nullptr;
    platform::StaticText* stDischSize = nullptr;
    platform::EditField* efTransLenPreV = nullptr;
    platform::StaticText* stTransLenPreV = nullptr;
    platform::PopupMenu* pmTransPCPreV = nullptr;
    platform::StaticText* stTransPCPreV = nullptr;
    platform::PopupMenu* pmTransSizePreV = nullptr;
    platform::StaticText* stTransSizePreV = nullptr;
    platform::Separator* sepParameters1 = nullptr;
    platform::PopupMenu* pmValveModel = nullptr;
    platform::StaticText* stValveModel = nullptr;
    platform::Separator* sepParameters2 = nullptr;
    platform::EditField* efTransLenPostV = nullptr;
    platform::StaticText* stTransLenPostV = nullptr;
    platform::PopupMenu* pmTransPCPostV = nullptr;
    platform::StaticText* stTransPCPostV = nullptr;
    platform::PopupMenu* pmTransSizePostV = nullptr;
    platform::StaticText* stTransSizePostV = nullptr;
    platform::Separator* sepParameters3 = nullptr;
    platform::EditField* efManifoldLift = nullptr;
    platform::StaticText* stManifoldLift = nullptr;
    platform::EditField* efManifoldLength = nullptr;
    platform::StaticText* stManifoldLength = nullptr;
    platform::PopupMenu* pmManifoldPC = nullptr;
    platform::StaticText* stManifoldPC = nullptr;
    platform::PopupMenu* pmManifoldSize = nullptr;
    platform::StaticText* stManifoldSize = nullptr;
    platform::Separator* sepParameters4 = nullptr;
    platform::EditField* efLateralsPerCell = nullptr;
    platform::StaticText* stLateralsPerCell = nullptr;
    platform::EditField* efLateralLength = nullptr;
    platform::StaticText* stLateralLength = nullptr;
    platform::PopupMenu* pmLateralPC = nullptr;
    platform::StaticText* stLateralPC = nullptr;
    platform::PopupMenu* pmLateralSize = nullptr;
    platform::StaticText* stLateralSize = nullptr;
    platform::ComboBox* cboOrificeSize = nullptr;
    platform::StaticText* stOrificeSize = nullptr;
    platform::ComboBox* cboOrificeSpacing = nullptr;
    platform::StaticText* stOrificeSpacing = nullptr;
    platform::ComboBox* cboResidualHead = nullptr;
    platform::StaticText* stResidualHead = nullptr;
    platform::StaticText* stDesignFlowRate = nullptr;
    platform::EditField* efDesignFlowRate = nullptr;
    platform::Separator* sepParameters5 = nullptr;
    platform::PopupMenu* pmFlowmeter = nullptr;
    platform::StaticText* stFlowmeter = nullptr;
    platform::EditField* efAddonLbl = nullptr;
    platform::StaticText* stAddOn = nullptr;
    platform::EditField* efAddon = nullptr;
    // ---- Parameters tab: results
    platform::EditField* efOrificeFlowRate = nullptr;
    platform::StaticText* stOrificeFlowRate = nullptr;
    platform::EditField* efOrificesPerZone = nullptr;
    platform::StaticText* stOrificesperZone = nullptr;
    platform::EditField* efActualFlowRate = nullptr;
    platform::StaticText* stActualFlowRate = nullptr;
    platform::EditField* efLinesPerZone = nullptr;
    platform::StaticText* stLinesPerZone = nullptr;
    platform::EditField* efPercentDiff = nullptr;
    platform::StaticText* stPercentDiff = nullptr;
    platform::EditField* efVelocityPreV = nullptr;
    platform::StaticText* stVelocityPreV = nullptr;
    platform::EditField* efVelocityPostV = nullptr;
    platform::StaticText* stVelocityPostV = nullptr;
    platform::EditField* efManifoldLift2 = nullptr;
    platform::StaticText* stManifoldLift2 = nullptr;
    platform::EditField* efResidualHead2 = nullptr;
    platform::StaticText* stResidualhead2 = nullptr;
    platform::EditField* efVolTransPreV = nullptr;
    platform::StaticText* stVolTransPreV = nullptr;
    platform::EditField* efVolTransPostV = nullptr;
    platform::StaticText* stVolTransPostV = nullptr;
    platform::EditField* efVolMan = nullptr;
    platform::StaticText* stVolMan = nullptr;
    platform::EditField* efVolLat = nullptr;
    platform::StaticText* stVolLat = nullptr;
    platform::Separator* sepVol1 = nullptr;
    platform::EditField* efTotalVolPreV = nullptr;
    platform::StaticText* stTotalVolPreV = nullptr;
    platform::EditField* efTotalVolPostV = nullptr;
    platform::StaticText* stTotalVolPostV = nullptr;
    platform::EditField* efDischHL = nullptr;
    platform::StaticText* stDischHL = nullptr;
    platform::EditField* efTransHLPreV = nullptr;
    platform::StaticText* stTransHLPreV = nullptr;
    platform::EditField* efValveHL = nullptr;
    platform::StaticText* stValveHL = nullptr;
    platform::EditField* efTransHLPostV = nullptr;
    platform::StaticText* stTransHLPostV = nullptr;
    platform::EditField* efManifoldHL = nullptr;
    platform::StaticText* stManifoldHL = nullptr;
    platform::EditField* efLateralHL = nullptr;
    platform::StaticText* stLateralHL = nullptr;
    platform::EditField* efFlowmeterHL = nullptr;
    platform::StaticText* stFlowmeterHL = nullptr;
    platform::EditField* efAddonHL = nullptr;
    platform::StaticText* stAddonHL = nullptr;
    platform::EditField* efTotalFlowRate = nullptr;
    platform::StaticText* stTotalFlowRate = nullptr;
    platform::EditField* efTDH = nullptr;
    platform::StaticText* stTDH = nullptr;
    platform::EditField* efMsgBox = nullptr;
    platform::ControlArray<platform::Canvas> cvAlert; // badge n shows the n-th warning; 0 never does

    // ---- Chart tab
    platform::GroupBox* gbSizePump11 = nullptr;
    platform::StaticText* stTotalFlowRate11 = nullptr;
    platform::StaticText* stGPMChart = nullptr;
    platform::StaticText* stTDH11 = nullptr;
    platform::StaticText* stTDHChart = nullptr;
    platform::GroupBox* GroupBox22 = nullptr;
    platform::ListBox* lbCharts = nullptr;
    platform::GroupBox* GroupBox6 = nullptr;
    platform::StaticText* StaticText3 = nullptr;
    platform::StaticText* StaticText16 = nullptr;
    platform::StaticText* StaticText2 = nullptr;
    platform::StaticText* StaticText17 = nullptr;
    platform::StaticText* StaticText1 = nullptr;
    platform::Canvas* cvLegend = nullptr;
    platform::PushButton* pbPrintChart = nullptr;
    platform::Canvas* cvTDH = nullptr;
    platform::Canvas* cvChart = nullptr;
    platform::ControlArray<platform::StaticText> stYAxis; // head-axis scale labels, grown by the chart
    platform::ControlArray<platform::StaticText> stXaxis; // flow-axis scale labels, grown by the chart
    platform::StaticText* stNetDisch = nullptr;
    platform::StaticText* StaticText19 = nullptr;
    platform::GroupBox* GroupBox8 = nullptr;
    platform::EditField* efPumpDesc = nullptr;
    platform::GroupBox* GroupBox7 = nullptr;
    platform::Canvas* Canvas1 = nullptr;

    // ---- Tank Volumes tab
    platform::StaticText* StaticText27 = nullptr;
    platform::StaticText* stTVProjectName1 = nullptr;
    platform::StaticText* stTVProjectName2 = nullptr;
    platform::GroupBox* GroupBox19 = nullptr;
    platform::GroupBox* GroupBox16 = nullptr;
    platform::Canvas* cvTank2 = nullptr;
    platform::GroupBox* GroupBox18 = nullptr;
    platform::GroupBox* GroupBox17 = nullptr;
    platform::GroupBox* GroupBox21 = nullptr;
    platform::GroupBox* gbTimer = nullptr;
    platform::PushButton* pbPrintTank = nullptr;
    platform::StaticText* StaticText31 = nullptr;
    platform::StaticText* stTVPakName = nullptr;
    platform::StaticText* stTVPressure = nullptr;
    platform::StaticText* stTVDosing = nullptr;
    platform::ControlArray<platform::StaticText> stTVOption;
    platform::StaticText* StaticText8 = nullptr;
    platform::StaticText* stTVTDH = nullptr;
    platform::StaticText* StaticText10 = nullptr;
    platform::StaticText* StaticText9 = nullptr;
    platform::StaticText* stTVGPM = nullptr;
    platform::StaticText* StaticText11 = nullptr;
    platform::StaticText* StaticText30 = nullptr;
    platform::StaticText* stTVGalsPerDay = nullptr;
    platform::StaticText* StaticText12 = nullptr;
    platform::StaticText* StaticText35 = nullptr;
    platform::StaticText* stTVActualGPM = nullptr;
    platform::StaticText* StaticText34 = nullptr;
    platform::StaticText* stTVTextHWA = nullptr;
    platform::StaticText* stTVHWA = nullptr;
    platform::StaticText* StaticText28 = nullptr;
    platform::StaticText* stTVTextOn = nullptr;
    platform::StaticText* stTVOn = nullptr;
    platform::StaticText* StaticText29 = nullptr;
    platform::StaticText* stTVTextOff = nullptr;
    platform::StaticText* stTVOff = nullptr;
    platform::StaticText* stTVLblOff = nullptr;
    platform::StaticText* stTVTextRO = nullptr;
    platform::StaticText* stTVRO = nullptr;
    platform::StaticText* stTVLblRO = nullptr;
    platform::StaticText* stTVTankVolLbl = nullptr;
    platform::StaticText* stTVTankVol = nullptr;
    platform::StaticText* StaticText32 = nullptr;
    platform::StaticText* stTVFreeboardLbl = nullptr;
    platform::StaticText* stTVFreeboard = nullptr;
    platform::StaticText* StaticText33 = nullptr;
    platform::StaticText* stTVReserveLbl = nullptr;
    platform::StaticText* stTVReserve = nullptr;
    platform::StaticText* stTVLblOff1 = nullptr;
    platform::StaticText* stTVSurgelbl = nullptr;
    platform::StaticText* stTVSurge = nullptr;
    platform::StaticText* stTVLblOff11 = nullptr;
    platform::StaticText* stTVDBVollbl = nullptr;
    platform::StaticText* stTVDBVol = nullptr;
    platform::StaticText* stTVDBGalLbl = nullptr;
    platform::StaticText* stTimerDose = nullptr;
    platform::PopupMenu* pmTimerDose = nullptr;
    platform::StaticText* stTimerLabelOn = nullptr;
    platform::StaticText* stTimerOn = nullptr;
    platform::StaticText* stTimerLabelOn2 = nullptr;
    platform::StaticText* stTimerLabelOff = nullptr;
    platform::StaticText* stTimerOff = nullptr;
    platform::StaticText* stTimerLabelOff2 = nullptr;

    // ---- Construction (wMain.cpp, wMainCreate.cpp)
    void Layout();
    void CreateControls();
    void AttachHandlers();  // wMainHandlers.cpp: the control event table
    void AddMenuHandlers(); // wMainMenus.cpp: the menu command table

    // ---- Window events (wMain.cpp)
    void Event_Open();
    void Event_Close();
    bool Event_CancelClose(bool appQuitting);
    void Event_EnableMenuItems();

    // ---- Menu commands of the shell (wMainMenus.cpp)
    bool _HydraventoAbout_Action();
    // The About box lives with the application shell, which installs it here.
    static inline std::function<void()> ShowAboutBox;

    // ---- Menu items of the window's bar by name (null when the bar has none)
    platform::MenuItem* MenuItemNamed(const QString& name) const;
    platform::MenuItem* HelpMenu() const { return MenuItemNamed(QStringLiteral("HelpMenu")); }
    platform::MenuItem* HydraventoAbout() const { return MenuItemNamed(QStringLiteral("HydraventoAbout")); }
    platform::MenuItem* HelpCheckForUpdates() const { return MenuItemNamed(QStringLiteral("HelpCheckForUpdates")); }
    platform::MenuItem* EditMenu() const { return MenuItemNamed(QStringLiteral("EditMenu")); }
    platform::MenuItem* Prefs() const { return MenuItemNamed(QStringLiteral("Prefs")); }
    platform::MenuItem* EditClear() const { return MenuItemNamed(QStringLiteral("EditClear")); }
    platform::MenuItem* EditPaste() const { return MenuItemNamed(QStringLiteral("EditPaste")); }
    platform::MenuItem* EditCopy() const { return MenuItemNamed(QStringLiteral("EditCopy")); }
    platform::MenuItem* EditCut() const { return MenuItemNamed(QStringLiteral("EditCut")); }
    platform::MenuItem* FileMenu() const { return MenuItemNamed(QStringLiteral("FileMenu")); }
    platform::MenuItem* FileQuit() const { return MenuItemNamed(QStringLiteral("FileQuit")); }
    platform::MenuItem* UntitledSeparator() const { return MenuItemNamed(QStringLiteral("UntitledSeparator")); }
    platform::MenuItem* FileExport() const { return MenuItemNamed(QStringLiteral("FileExport")); }
    platform::MenuItem* ExportPumpCurve() const { return MenuItemNamed(QStringLiteral("ExportPumpCurve")); }
    platform::MenuItem* ExportChart() const { return MenuItemNamed(QStringLiteral("ExportChart")); }
    platform::MenuItem* ExportChartValues() const { return MenuItemNamed(QStringLiteral("ExportChartValues")); }
    platform::MenuItem* MenuSep() const { return MenuItemNamed(QStringLiteral("MenuSep")); }
    platform::MenuItem* FilePrintPumpCurve() const { return MenuItemNamed(QStringLiteral("FilePrintPumpCurve")); }
    platform::MenuItem* FilePrintChart() const { return MenuItemNamed(QStringLiteral("FilePrintChart")); }
    platform::MenuItem* UntitledSeparator0() const { return MenuItemNamed(QStringLiteral("UntitledSeparator0")); }
    platform::MenuItem* FilePageSetup() const { return MenuItemNamed(QStringLiteral("FilePageSetup")); }
    platform::MenuItem* FilePrintPackage() const { return MenuItemNamed(QStringLiteral("FilePrintPackage")); }
    platform::MenuItem* MenuSep1() const { return MenuItemNamed(QStringLiteral("MenuSep1")); }
    platform::MenuItem* FileSaveAs() const { return MenuItemNamed(QStringLiteral("FileSaveAs")); }
    platform::MenuItem* FileSave() const { return MenuItemNamed(QStringLiteral("FileSave")); }
    platform::MenuItem* FileOpenRecent() const { return MenuItemNamed(QStringLiteral("FileOpenRecent")); }
    platform::MenuItem* FileOpen() const { return MenuItemNamed(QStringLiteral("FileOpen")); }
    platform::MenuItem* FileNew() const { return MenuItemNamed(QStringLiteral("FileNew")); }

    // ---- Subsystems add their members below, one section each.

    // ---- Design point, result checks, system curve and operating point (wMainCalc.cpp).
    // The work is core/'s (Hydraulics); these pass the window's coefficient, mode,
    // warning rows and closing calls to it.
    void Calc_OperatingPoint();
    OrificeCalcType Calc_OrificeCalc(int32_t n, float d, float spacing, float h0, float D);
    float Calc_HeadLoss(float Q, float L, float D, float HW);
    float Calc_Velocity(float Q, float D);
    float Calc_PipeVolume(float D, float L);
    float Calc_OrificeFlowRate(float d, float h);
    float Calc_FlowRateCalc(int32_t nOrifices, float qOrifice, int32_t orificesPerZone, int32_t linesPerZone,
                            float qLateral);
    float Calc_DischargeHLCalc(const QString& size, float Q);
    float Calc_FlowmeterHLCalc(const QString& size, float Q);
    float Calc_ValveHLCalc(const QString& model, float Q);
    float Calc_FlowmeterMaxFlow(const QString& size);
    float Calc_ValveMaxFlow(const QString& model);
    int32_t Calc_ValvePorts(const QString& model);
    void Check_Calculations();
    void Chart_CalcSystemCurve();
    CurveRows Chart_CurveSmooth(const CurveRows& data, int32_t n);
    float Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t);
    // No point (empty) for parallel segments; (0, 0) for segments that do not meet.
    std::optional<CurvePtType> Calc_LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                     float x4, float y4);
    CurvePtType Chart_FindIntersection(const CurveRows& pump, const CurveRows& system);
    QString DK_DeterminePump();

    // ---- Pump catalogue and performance chart (wMainChart.cpp). The drawing routines
    // draw on any surface; only Chart_DrawMain changes what the window shows.
    void File_LoadPumpData();
    int32_t Chart_FindChart(const QString& pumpName);
    void Chart_PumpAdd(const QString& pumps);
    void Chart_PumpDel(const QString& pumps);
    void Chart_ClearAxisLabels();
    void Chart_DrawLines(platform::Graphics& g, int32_t Xsize, int32_t Ysize, int32_t MajorX, int32_t MinorX,
                         int32_t MajorY, int32_t MinorY);
    void Chart_DrawSystemCurve(platform::Graphics& g, int32_t Xsize, int32_t Ysize);
    chart::PumpDrawResult Chart_DrawPumpCurves(platform::Graphics& g, int32_t Xsize, int32_t Ysize,
                                               const QString& pumpName, int32_t fontSize, bool withOpPoint);
    void Chart_DrawPumpLabels(platform::Graphics& g, int32_t Xsize, int32_t Ysize, float capX, float capY,
                              const QString& caption, bool centred, int32_t fontSize);
    float Chart_CaptionLocation(float Xsize, float Ysize, const QString& caption);
    void Chart_DrawMain();
    void Chart_OperatingFlow();
    void cvChart_Paint(QPainter& g);
    void cvLegend_Paint(QPainter& g);

    // ---- Recent files (wMainRecents.cpp). wMain::Recents and its file are kept by
    // project::RecentFiles; these show the list in lbRecents and File > Open Recent.
    void lbRecents_Open();
    void Recents_LoadList();
    void Recents_WriteList();
    void Recents_AddToList(const QString& path);
    void Recents_Delete(int32_t index);
    void Recents_Clear();
    void Recents_Show();
    bool RecentMenu_Action(const QString& itemName);
    // The file commands install here how a chosen recent project is opened.
    std::function<void(const QString& path)> OpenRecentProject;

    // ---- Tank catalogue (wMainTanks.cpp): wMain::Tanks and pmTanks from the user's
    // catalogue, or from the one that comes with the program while the user has none.
    void File_LoadTanks();
    // Appends the open design's own tank after the catalogue's, as a tank and a menu
    // row, and answers its row (a project may use a tank the catalogue lacks).
    int AppendDesignTank();
    // How many of Tanks came from the catalogue; a design's own tank may follow them.
    size_t catalogueTanks_ = 0;

    // ---- Project file and preferences file (wMainProjectFile.cpp). A read changes the
    // design and the window's state only when the whole file was taken; a failed write
    // leaves the previous file and says so.
    bool File_Write(const QString& path);
    bool File_Read(const QString& path);
    void Prefs_WriteFile();

    // ==== Main window behaviour: warnings, validation, design-input handlers, results, loading, units, layout, help tags.
    // Warning table and badges (wMainWarnings.cpp); rows, places and levels (wMainWarningRows.cpp).
    void Warning_Clear();
    void Warning_Show();
    void cvAlert_Paint(int index, QPainter& g);
    void Setup_WarningTable();
    // Row 7 names the cause of a spacing error: out of range, or too many orifices per lateral.
    void Warning_SpacingTooSmall(bool tooSmall);
    // Why a computed design is not charted when a pipe run has no inside diameter; listed
    // after the warnings (empty when every run has one).
    QString MissingPipeNote() const;
    QString missingPipeNote_;
    // Input validation, the gate of the calculation (wMainValidate.cpp).
    void Check_Parameters();
    // True once validation has held the calculation back, until it lets one through:
    // the system curve is then that of the results on show, not of the inputs.
    bool calcHeldBack_ = false;
    // Results into the read-only fields and the Chart tab (wMainResults.cpp).
    void Params_DisplayCalculations();
    // A design just loaded has no results yet: none of the design shown before it is
    // kept, in the record, the system curve, the pump flow or on screen.
    void Results_Clear();
    // A result as the fields show it: FormatDecimal of the value written as "#.0###".
    static QString ResultText(float value, int places);
    // The whole design into the controls, then validate and compute (wMainParamsLoad.cpp).
    void Params_Load();
    // "Duvaro Rozeze", then the project names when there are any.
    void Params_ShowTitle();
    void Params_LoadDosing();
    void Params_LoadTank();
    void Params_LoadPressurized();
    void Params_LoadShared();
    void Params_LoadPipe(platform::PopupMenu* classMenu, const QString& pipeClass, platform::PopupMenu* sizeMenu,
                         const QString& size);
    int32_t helpMetricFlag_ = -1; // unit system of the help tags and warning texts shown
    // Unit labels, unit lists and pipe class menus (wMainUnits.cpp).
    void Setup_USMetric();
    void Setup_PopulatePipeMenus();
    // Parameters tab layout per system type (wMainLocations.cpp).
    void Setup_Locations();
    void Setup_LocationsPressurized();
    void Setup_LocationsNonPressurized();
    // System type switch (wMainSystemType.cpp).
    void Setup_Pressurized();
    void rbPressurized_Action(int index);
    // Help tags, then the warning table (wMainHelp.cpp).
    void Setup_Help();
    // Numeric design fields (wMainInputs.cpp).
    bool efTransLenPreV_KeyDown(const QString& key);
    void efTransLenPreV_TextChange();
    void efTransLenPreV_LostFocus();
    bool efTransLenPostV_KeyDown(const QString& key);
    void efTransLenPostV_TextChange();
    void efTransLenPostV_LostFocus();
    bool efManifoldLift_KeyDown(const QString& key);
    void efManifoldLift_TextChange();
    void efManifoldLift_LostFocus();
    bool efManifoldLength_KeyDown(const QString& key);
    void efManifoldLength_TextChange();
    void efManifoldLength_LostFocus();
    bool efLateralsPerCell_KeyDown(const QString& key);
    void efLateralsPerCell_TextChange();
    void efLateralsPerCell_LostFocus();
    bool efLateralLength_KeyDown(const QString& key);
    void efLateralLength_TextChange();
    void efLateralLength_LostFocus();
    bool efDesignFlowRate_KeyDown(const QString& key);
    void efDesignFlowRate_TextChange();
    void efDesignFlowRate_LostFocus();
    bool efAddon_KeyDown(const QString& key);
    void efAddon_TextChange();
    void efAddon_LostFocus();
    bool efAddonLbl_KeyDown(const QString& key);
    void efAddonLbl_TextChange();
    // Shared steps of the design inputs: the key filter with its focus chain, storing a
    // changed value (unsaved mark and validation), and the tidy-up when a box is left.
    bool Input_KeyDown(const QString& key, const QString& extraKeys, bool point, platform::Control* next);
    void Input_Store(float& field, double value);
    void Input_Store(int32_t& field, double value);
    template <typename Box> // an edit field or a combo box
    void Input_Tidy(Box* box, float& field);
    float& Input_LiftField();
    bool inputTidying_ = false; // a tidy-up's own rewrite of a box is not an edit
    // Pipe class and size, discharge, flow meter and valve menus (wMainPipeMenus.cpp).
    void pmTransPCPreV_Change();
    void pmTransPCPostV_Change();
    void pmManifoldPC_Change();
    void pmLateralPC_Change();
    void pmTransSizePreV_Change();
    void pmTransSizePostV_Change();
    void pmManifoldSize_Change();
    void pmLateralSize_Change();
    void pmDischSize_Change();
    void pmFlowmeter_Change();
    void pmValveModel_Change();
    void Menu_Store(platform::PopupMenu* menu, QString& field);
    void Menu_ClassChange(platform::PopupMenu* classMenu, QString& classField, platform::PopupMenu* sizeMenu,
                          QString& sizeField);
    // The valve menu's own rows; a design may add one it does not list.
    static const QStringList& ValveModels();
    // Orifice size, orifice spacing and residual head boxes (wMainOrifice.cpp).
    bool cboOrificeSize_KeyDown(const QString& key);
    void cboOrificeSize_TextChanged();
    void cboOrificeSize_Change();
    void cboOrificeSize_LostFocus();
    bool cboOrificeSpacing_KeyDown(const QString& key);
    void cboOrificeSpacing_TextChanged();
    void cboOrificeSpacing_Change();
    void cboOrificeSpacing_LostFocus();
    bool cboResidualHead_KeyDown(const QString& key);
    void cboResidualHead_TextChanged();
    void cboResidualHead_Change();
    void cboResidualHead_LostFocus();
    void Orifice_Take(); // Change and LostFocus of the orifice box

    // ==== Opening sequence, preferences applied to a new design, Open/Save/Save As/New and the Start tab's project controls.
    // The opening sequence is Event_Open (wMainOpen.cpp).
    // Preferences to a new design (wMainPrefsLoad.cpp; the file itself in wMainProjectFile.cpp).
    // Prefs_ReadFile answers whether the file may be written back: it was read, it was
    // missing, or it was damaged and the reader kept it aside; never a file it could not read.
    bool Prefs_ReadFile();
    void Prefs_Load();
    // File commands (wMainFileCommands.cpp). An empty path asks with the open dialog.
    bool File_SaveCheck();
    bool File_Save(bool saveAs);
    void File_Open(const QString& path = QString());
    // A project named by the recent list, the command line or the desktop: opened,
    // or, when its file is gone, said so with the choice to browse for it.
    void File_OpenExisting(const QString& path);
    void File_New();
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    // The window title from the project names, naming the project's file once it has one.
    void Window_SetTitle();
    // The Start tab's project controls (wMainStartTab.cpp).
    void efProjectName1_TextChange();
    void efProjectName1_LostFocus();
    void efProjectName2_TextChange();
    void efProjectName2_LostFocus();
    void pbNew_Action();
    void pbOpen_Action();
    void pbBrowse_Action();
    void lbRecents_Change();
    void lbRecents_DoubleClick();
    bool lbRecents_KeyDown(const QString& key);
    void Timer1_Action();

    // ==== Dosing package and the chart list.
    // The model is dosing/'s; these store the controls' values into the design record,
    // run the model and show its answers (wMainDosing*.cpp, wMainChartList.cpp).
    // Float depths to volumes (mode 0), or volumes to depths and back (mode 1).
    void DK_CalcTank(int32_t mode);
    void DK_CheckParams();
    void DK_SetupHelp();
    void DK_SetupFloats();
    void DK_DisplayInfo();
    void DK_CalcDoseTimes();
    void DK_DrawPicture();
    void DK_LoadTankData(int32_t index);
    // Start tab: dosing options.
    void rbDosing_Action(int index);
    void cbDDSingleFloat_Action();
    void cbDDROFloat_Action();
    void cbAnalogTimer_Action();
    void cbTDROFloat_Action();
    void cbTDOverrideFloat_Action();
    void cbColdWeather_Action();
    void rbColdWeather_Action(int index);
    void cbEXSB_Action();
    // Start tab: tank, vault, burial depth, daily flow.
    void pmTanks_Change();
    void pmQTM_Change();
    void efTankDepth_TextChange();
    void efGalsPerDay_TextChange();
    void efTankDepth_LostFocus();
    void efGalsPerDay_LostFocus();
    // A dosing number field left after an edit, holding what the design cannot hold as
    // shown ("1e308", "NaN"), shows the value stored from it instead. False when the
    // field was left without an edit: then nothing is to be taken from it.
    bool DK_Field_Tidy(platform::EditField* field);
    // Start tab: the six float and volume fields (0 efHWA, 1 efPumpOn, 2 efPumpOff,
    // 3 efPumpRO, 4 efSurge, 5 efReserve) share one set of handlers.
    void DK_Field_TextChange(int field);
    void DK_Field_LostFocus(int field);
    void DK_Field_GotFocus(int field);
    bool DK_Field_KeyDown(int field, const QString& key);
    void cvTank_Open();
    void cvTank_Paint(QPainter& g);
    // Tank Volumes tab.
    void pmTimerDose_Change();
    void cvTank2_Paint(QPainter& g);
    // Chart tab: the list of charts and pumps.
    void Chart_LoadChartList();
    int32_t Chart_PumpChartCheck(const QString& chartName);
    void Chart_PumpCheckList();
    void lbCharts_CellAction(int row, int column);
    void lbCharts_ExpandRow(int row);
    void lbCharts_DoubleClick();
    // After a design has been loaded into the controls: what the dosing handlers would
    // have set up for controls that already showed the design's value, then the
    // volumes, checks, summary and drawings.
    void DK_ShowLoadedDesign();
    // The cut-away now, the tank picture when it next shows.
    void DK_RedrawTank();
    bool DK_TankPictureStale = true;
    QImage DK_TankPictureShown; // the tank picture at cvTank2's size

    // ==== Help menu and error-report window.
    // Appends the help pages to a bar's Help menu; the application shell installs it.
    // The opening sequence calls it with MB_Main as its last step.
    static inline std::function<void(platform::MenuBar&)> SetupHelpMenu;

    // ==== Printing and reports.
    // The print commands (wMainPrint.cpp). Each makes its report from what the window
    // shows at that moment; printing changes nothing the window shows.
    void Print_Main();
    // What the dosing-package report prints: the design and the Tank Volumes tab's texts.
    reports::TankState Print_PackageInputs();
    bool FilePrintChart_Action();
    bool FilePrintPumpCurve_Action();
    bool FilePrintPackage_Action();
    bool FilePageSetup_Action();
    void pbPrintChart_Action();
    void pbPrintTank_Action();

    // ==== Chart picture export.
    // File > Export (wMainExport.cpp): kind 0 the chart with the system curve, 1 the
    // pump curves alone; each asks for a file and saves a new picture.
    void Export_Chart(int32_t kind);
    void Export_ChartAndValues(int32_t kind);
    bool ExportChartValues_Action();
    bool ExportChart_Action();
    bool ExportPumpCurve_Action();

    // ==== Preferences dialog.
    // wMainPrefs.cpp: Edit > Preferences opens the one dialog; once it closes the tank
    // catalogue is reloaded and the open design keeps its own tank.
    bool _Prefs_Action();
    void Prefs_DialogClosed();

    // ==== Update checker.
    // Runs one update check (automatic: silent unless something newer is listed).
    // Refused while a check is running.
    void AutoUpdate_CheckForUpdates(bool automatic);
    bool _HelpCheckForUpdates_Action();
};
