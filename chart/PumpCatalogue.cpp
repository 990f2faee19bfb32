/*
 * Loads the pump catalogue from the XML file in the program folder into Globals::PumpData.
 * File_LoadPumpData builds the path. LoadPumpDataFile checks the path, parses the file into
 * Globals::PumpDataXML and runs the reading under Guarded. ReadCatalogue walks charts, curves and
 * data points, reading each node's serialised XML through ParseKey. The loop position in
 * LoadPosition and the checkpoint number feed the error report when Guarded catches a failure.
 */
#include "chart/PumpCatalogue.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QRegularExpression>
#include <string>

namespace chart {

namespace {

// The serialised XML of a node with all its descendants, values as written.
QString NodeXml(pugi::xml_node node)
{
    // The writer may receive the output in several chunks through write; appending each one keeps
    // the whole text.
    struct Writer : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override
        {
            text.append(static_cast<const char*>(data), size);
        }
    } writer;
    // format_raw adds no indentation or newlines, so ParseKey sees only the node's own text.
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(writer.text.data(), qsizetype(writer.text.size()));
}

// Serialised text carries entities; names and descriptions are shown and bound
// into queries as the file means them.
QString DecodeEntities(const QString& text)
{
    // Without an ampersand there can be no entity to decode.
    if (!text.contains(QLatin1Char('&'))) return text;
    // Only the five predefined entities and numeric references match; any other ampersand text is
    // copied unchanged.
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|lt|gt|amp|quot|apos);"));
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Copies the plain text between the previous match and this one verbatim.
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        if (name == QLatin1String("lt")) out += QLatin1Char('<');
        else if (name == QLatin1String("gt")) out += QLatin1Char('>');
        else if (name == QLatin1String("amp")) out += QLatin1Char('&');
        else if (name == QLatin1String("quot")) out += QLatin1Char('"');
        else if (name == QLatin1String("apos")) out += QLatin1Char('\'');
        else {
            bool ok = false;
            // "#x41" is read as hex after "#x" and "#65" as decimal after "#"; both give 'A'.
            const uint code = name.startsWith(QLatin1String("#x")) ? name.mid(2).toUInt(&ok, 16)
                                                                    : name.mid(1).toUInt(&ok, 10);
            // Zero, codes beyond the Unicode range and unparsable numbers keep the entity text as
            // written.
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
            } else {
                out += m.captured(0);
            }
        }
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

QString TextOf(const QString& key, const QString& xml)
{
    // Only the text fields go through entity decoding; IntOf and SingleOf convert with Val and
    // then CInt or CSng.
    return DecodeEntities(Globals::ParseKey(key, xml, 1));
}
int32_t IntOf(const QString& key, const QString& xml)
{
    return platform::CInt(platform::Val(Globals::ParseKey(key, xml, 1)));
}
float SingleOf(const QString& key, const QString& xml)
{
    return platform::CSng(platform::Val(Globals::ParseKey(key, xml, 1)));
}

void ReadChartFields(const QString& xml, ChartDataType& c)
{
    c.Menu = TextOf(QStringLiteral("Name"), xml);
    c.Xsize = IntOf(QStringLiteral("Xaxis"), xml);
    c.Ysize = IntOf(QStringLiteral("Yaxis"), xml);
    c.MajorXinc = IntOf(QStringLiteral("Xmajor"), xml);
    c.MajorYinc = IntOf(QStringLiteral("Ymajor"), xml);
    c.MinorXinc = IntOf(QStringLiteral("Xminor"), xml);
    c.MinorYinc = IntOf(QStringLiteral("Yminor"), xml);
    // The M-prefixed keys fill the metric extents and increments that ChooseScale uses when
    // metricFlag is nonzero.
    c.MXsize = IntOf(QStringLiteral("MXaxis"), xml);
    c.MYsize = IntOf(QStringLiteral("MYaxis"), xml);
    c.MMajorXinc = IntOf(QStringLiteral("MXmajor"), xml);
    c.MMajorYinc = IntOf(QStringLiteral("MYmajor"), xml);
    c.MMinorXinc = IntOf(QStringLiteral("MXminor"), xml);
    c.MMinorYinc = IntOf(QStringLiteral("MYminor"), xml);
    c.CurveLimitLow = SingleOf(QStringLiteral("CurveLimitLow"), xml);
    c.CurveLimitHigh = SingleOf(QStringLiteral("CurveLimitHigh"), xml);
    c.NumCurves = IntOf(QStringLiteral("NumCurves"), xml);
}

void ReadCurveFields(const QString& xml, PumpDataType& p)
{
    p.Caption = TextOf(QStringLiteral("Name"), xml);
    // TagX and TagY place the caption box for US units; TagMX and TagMY place it for metric units.
    p.CapXloc = SingleOf(QStringLiteral("TagX"), xml);
    p.CapYloc = SingleOf(QStringLiteral("TagY"), xml);
    p.CapMXloc = SingleOf(QStringLiteral("TagMX"), xml);
    p.CapMYloc = SingleOf(QStringLiteral("TagMY"), xml);
    p.NumPoints = IntOf(QStringLiteral("NumPoints"), xml);
    p.Description = TextOf(QStringLiteral("Description"), xml);
}

void ShowReadError(QObject* parent)
{
    Globals::DisplayMessage(
        QStringLiteral("Error reading PumpData file."),
        QStringLiteral("Your PumpData file may be corrupt or damaged.  You will need to replace the file "
                       "with a new copy from the original program installer."),
        QStringLiteral("OK"), QString(), QString(), 0, parent);
}

} // namespace

bool ReadCatalogue(const platform::XmlDocument& doc, std::vector<ChartDataType>& charts,
                   LoadPosition& at, int& checkpoint)
{
    // Charts are read into a local vector, so a failure part way through leaves charts untouched.
    std::vector<ChartDataType> read;
    const pugi::xpath_node_set chartNodes = doc.Select("/PumpDataFile/Charts/Chart");
    // The loop indices live in at so that the error report can name the chart, curve and point
    // reached.
    for (at.i = 0; at.i < int(chartNodes.size()); ++at.i) {
        // Checkpoints 4, 5 and 6 mark the chart, curve and point stages that follow
        // LoadPumpDataFile's 0 to 3.
        checkpoint = 4;
        read.emplace_back();
        ChartDataType& c = read.back();
        ReadChartFields(NodeXml(chartNodes[size_t(at.i)].node()), c);

        // Names are bound as query variables, so any character in them is safe.
        const pugi::xpath_node_set curveNodes =
            doc.Select("/PumpDataFile/Charts/Chart[@name=$chart]/Curve", {{"chart", c.Menu}});
        // A count that contradicts the file means the file is damaged.
        if (c.NumCurves != int(curveNodes.size())) return false;
        for (at.j = 0; at.j < c.NumCurves; ++at.j) {
            checkpoint = 5;
            c.Curve.emplace_back();
            PumpDataType& p = c.Curve.back();
            ReadCurveFields(NodeXml(curveNodes[size_t(at.j)].node()), p);

            const pugi::xpath_node_set points = doc.Select(
                "/PumpDataFile/Charts/Chart[@name=$chart]/Curve[@name=$curve]/Data/DataPoint",
                {{"chart", c.Menu}, {"curve", p.Caption}});
            // Same consistency rule for points: NumPoints must equal the DataPoint nodes found
            // under that curve name.
            if (p.NumPoints != int(points.size())) return false;
            p.Data.reserve(points.size());
            for (at.k = 0; at.k < int(points.size()); ++at.k) {
                checkpoint = 6;
                const QString text = Globals::ParseKey(QStringLiteral("DataPoint"),
                                                       NodeXml(points[size_t(at.k)].node()), 1);
                // Each point's text is "flow,head"; for example, "120,35.5" gives flow 120 and
                // head 35.5. A missing field reaches Val as an empty string.
                const QStringList fields = text.split(QLatin1Char(','));
                const float flow = platform::CSng(platform::Val(fields.value(0)));
                const float head = platform::CSng(platform::Val(fields.value(1)));
                p.Data.push_back({flow, head});
            }
        }
    }
    // Appended only after every chart, curve and point count agreed.
    for (auto& c : read) charts.push_back(std::move(c));
    return true;
}

void LoadPumpDataFile(const QString& path, QObject* parent)
{
    // Declared outside both lambdas so that the error handler can report the last loop position.
    LoadPosition at;
    Guarded(
        "File_LoadPumpData",
        [&](int& checkpoint) {
            checkpoint = 0;
            if (path.isEmpty()) {
                platform::Dialogs().messageBox(
                    QStringLiteral("Duvaro Rozeze is having trouble reading the file \"PumpData.xml\"."),
                    parent);
                return;
            }
            checkpoint = 1;
            if (!platform::FileExists(path)) {
                platform::Dialogs().messageBox(
                    QStringLiteral("Duvaro Rozeze cannot find the file \"PumpData.xml\". The \"PumpData.xml\" "
                                   "file must be in the same directory as the Duvaro Rozeze program."),
                    parent);
                return;
            }
            checkpoint = 2;
            auto doc = std::make_shared<platform::XmlDocument>();
            // The document is published before parsing, so Globals::PumpDataXML points at it even
            // when parsing fails.
            Globals::PumpDataXML = doc;
            if (!doc->ParseFile(path)) {
                // Unreadable or not well-formed: the same advice either way.
                ShowReadError(parent);
                return;
            }
            checkpoint = 3;
            if (!ReadCatalogue(*doc, Globals::PumpData, at, checkpoint)) {
                // Nothing of a catalogue that contradicts itself is shown, not even in the chart list.
                doc->Doc().reset();
                ShowReadError(parent);
            }
        },
        [&] {
            // The indices are recorded as floats, the type ErrorReport_Add takes here.
            ErrorReportingProperties::ErrorReport_Add(float(at.i), QStringLiteral("i"));
            ErrorReportingProperties::ErrorReport_Add(float(at.j), QStringLiteral("j"));
            ErrorReportingProperties::ErrorReport_Add(float(at.k), QStringLiteral("k"));
        });
}

void File_LoadPumpData(QObject* parent)
{
    const QString folder = platform::Folders::ProgramFolder();
    // An empty program folder gives an empty path, which LoadPumpDataFile reports as trouble
    // reading the file.
    LoadPumpDataFile(folder.isEmpty() ? QString() : QDir(folder).filePath(PumpDataFileName), parent);
}

} // namespace chart
