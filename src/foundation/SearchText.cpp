/*
 * Prepares typed search text for a filter: one function splits off and mirrors a leading operator,
 * the other cuts dangling logical operators from an expression's end. SplitSearchOperator works on
 * its argument in place, so the caller finds the operand there afterwards.
 */
#include "foundation/SearchText.h"

#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "resources/texts/Search.h"

QString SplitSearchOperator(QString& text)
{
    static const QString kLeading = QStringLiteral("#$<=>");
    static const QString kSecond = QStringLiteral("<=>");
    static const QStringList kAllowed = {
        QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
        QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("#"), QStringLiteral("$")};
    QString op;
    if (!text.isEmpty() && kLeading.contains(text[0])) {
        op = text.left(1);
        text.remove(0, 1);
        // The second character is taken without looking at the pair, so "=<5" yields "=<", which
        // the list of allowed forms then rejects.
        if (!text.isEmpty() && kSecond.contains(text[0])) {
            op += text[0];
            text.remove(0, 1);
        }
    }
    if (op.isEmpty()) {
        op = QStringLiteral("$");
    } else if (text.isEmpty() || !kAllowed.contains(op)) {
        ShowMessageById(text::InvalidSearchCriterion);
        // An empty operator is the caller's sign of a refusal, since text without an operator
        // yields "$".
        op.clear();
    } else if (op == u'<') {
        op = QStringLiteral(">");
    } else if (op == u'>') {
        op = QStringLiteral("<");
    } else if (op == QStringLiteral("<=")) {
        op = QStringLiteral(">=");
    } else if (op == QStringLiteral(">=")) {
        op = QStringLiteral("<=");
    }
    LString trimmed(text);
    text = trimmed.TrimLeft();
    return op;
}

QString TrimTrailingLogicalOperators(const QString& expression)
{
    QString e = expression;
    if (e.size() <= 3)
        return e;
    // Removing one operator can bare another: "A.AND..NOT." loses ".NOT.", then ".AND.", and
    // leaves "A". An ending such as ".T." matches none and stops the loop.
    while (e.size() > 3 && e.endsWith(u'.')) {
        bool removed = false;
        for (const QString& op :
             {QStringLiteral(".AND."), QStringLiteral(".OR."), QStringLiteral(".NOT.")}) {
            if (e.endsWith(op)) {
                e.chop(op.size());
                removed = true;
            }
        }
        if (!removed)
            break;
    }
    return e;
}
