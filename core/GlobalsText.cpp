// Text, list and message helpers of the Globals module. Every comparison is the
// program's one text comparison, which ignores letter case.
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/PopupRows.h"
#include "platform/Text.h"

namespace Globals {

// Answers the text between the n-th opening tag <key> and the closing tag after it. Positions are
// 1-based, and each search resumes at the last closing tag. For key "a" in "<a>x</a><a>yz</a>"
// with n 2, the second opening tag is at 9 and its closing tag at 14, so from is 12 and the result
// is "yz". An n below 1 or a missing tag answers empty text.
QString ParseKey(const QString& key, const QString& text, int32_t n)
{
    QString result;
    Guarded("Global-ParseKey", [&](int&) {
        if (n < 1) return;
        const QString openTag = QLatin1Char('<') + key + QLatin1Char('>');
        const QString closeTag = QStringLiteral("</") + key + QLatin1Char('>');
        int start = 1;
        int end = 1;
        for (int32_t i = 0; i < n; ++i) {
            start = platform::InStr(end, text, openTag);
            if (start == 0) return;
            end = platform::InStr(start, text, closeTag);
            // An opening tag without a closing one after it holds no value.
            if (end == 0) return;
        }
        const int from = start + int(openTag.size());
        result = text.mid(from - 1, end - from);
    });
    return result;
}

// Answers the 1-based position of the first field equal to item, or 0 if none matches. Empty
// fields count, so in "a,,b" split on "," the item "b" is at 3. An empty delimiter makes the whole
// list one field.
int32_t InList(const QString& list, const QString& item, const QString& delimiter)
{
    int32_t result = 0;
    Guarded("Global-InList", [&](int&) {
        if (list.isEmpty()) return; // an empty list has no fields
        // The delimiter itself is matched ignoring letter case.
        const QStringList fields = delimiter.isEmpty() ? QStringList{list}
                                                       : list.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (platform::TextEquals(fields.at(i), item)) {
                result = int32_t(i + 1);
                return;
            }
        }
    });
    return result;
}

// Answers the 0-based index of the row whose text equals text, or defaultIndex when no row
// matches.
int32_t FindPopIndex(const QString& text, const platform::PopupRows* popup, int32_t defaultIndex)
{
    int32_t result = 0;
    Guarded("Global-FindPopIndex", [&](int&) {
        if (!popup) throw NilObjectException(QStringLiteral("The pop-up menu does not exist."));
        for (int i = 0; i <= popup->ListCount() - 1; ++i) {
            if (platform::TextEquals(popup->List(i), text)) {
                result = i;
                return;
            }
        }
        result = defaultIndex;
    });
    return result;
}

int32_t DisplayMessage(const QString& message, const QString& explanation, const QString& actionCaption,
                       const QString& cancelCaption, const QString& alternateCaption, int32_t icon,
                       QObject* parent)
{
    int32_t result = 0;
    Guarded("Global-DisplayMessage", [&](int&) {
        platform::MessageDialogSpec dialog;
        dialog.message = message;
        dialog.explanation = explanation;
        dialog.actionCaption = actionCaption;
        dialog.cancelCaption = cancelCaption;
        dialog.alternateCaption = alternateCaption;
        dialog.icon = icon;
        dialog.parent = parent;
        const int answer = platform::Dialogs().messageDialog(dialog);
        // Any answer other than 1 or 2 is reported as 0.
        result = (answer == 1 || answer == 2) ? answer : 0;
    });
    return result;
}

} // namespace Globals
