/*
 * Builds the "Compara listas" tab: two input panes, a result pane, a radio group of actions, an
 * "Extraer" button, three option check boxes and a union button. Both buttons end in showCompared.
 * It builds a collator with the chosen case rule and runs the given comparison through
 * runListCommand over the two input panes. compared then turns the returned lines into a
 * ListResult. The radio group lists every compareActions row but the last, and compareActionOf
 * maps a selected item back to its action. The check boxes are saved in QSettings under "compare/"
 * plus each box's object name.
 */
#include "ComparePage.h"

#include "FormBuilder.h"
#include "ListCommand.h"
#include "PageKeys.h"
#include "lists/CompareActions.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <iterator>
#include <span>

namespace app {

using namespace form;

namespace {

// The items of "Accion": every action but the union, which has a button of its own.
constexpr std::span<const lists::CompareActionRow> actionItems =
    std::span(lists::compareActions).first(std::size(lists::compareActions) - 1);
// If the table is reordered so that its last row is no longer Union, the build fails, so no other
// action silently drops out of the radio group.
static_assert(std::end(lists::compareActions)[-1].action == lists::CompareAction::Union);

QString captionOf(lists::CompareAction action) {
    const std::string_view caption = lists::compareActionRow(action).caption;
    // The caption is a string_view and need not end in a null, so its size is passed explicitly.
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The compared lines as the result and, where they came from both lists, how
// many from each.
ListResult compared(const std::vector<std::string_view>& lines, std::string_view list1,
                    platform::Progress& progress) {
    // Lines found within list 1's text count as coming from list 1; the rest count as coming from
    // list 2.
    const size_t fromFirst = lists::linesWithin(lines, list1, &progress);
    const size_t fromSecond = lines.size() - fromFirst;
    ListResult result(lists::joinLines(lines, &progress));
    // Example: 5 result lines with 3 from list 1 give "3 … de la lista 1, 2 de la lista 2"
    // (numbers through spanishNumber). If all lines come from one list, or there are none, the
    // detail is left unset.
    if (fromFirst > 0 && fromSecond > 0)
        result.detail = spanishNumber(fromFirst) + QStringLiteral(" de la lista 1, ") +
                        spanishNumber(fromSecond) + QStringLiteral(" de la lista 2");
    return result;
}

} // namespace

// -1 (nothing selected) and any index from actionItems.size() upward give nothing, so extract does
// nothing for them.
std::optional<lists::CompareAction> compareActionOf(int itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= actionItems.size())
        return std::nullopt;
    return actionItems[static_cast<size_t>(itemIndex)].action;
}

ComparePage::ComparePage(const PageContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      list1_(this, context, {"Label1", "Memo1", "BitBtn3"}, QStringLiteral("Lista 1"),
             QRect(8, 40, 250, 257), ListPane::Command::Open),
      list2_(this, context, {"Label2", "Memo2", "BitBtn4"}, QStringLiteral("Lista 2"),
             QRect(264, 40, 250, 257), ListPane::Command::Open),
      result_(this, context, {"Label3", "Memo3", "BitBtn5"}, QStringLiteral("Resultado"),
              QRect(560, 40, 250, 257), ListPane::Command::Save) {
    setObjectName(QStringLiteral("TabSheet1"));
    QStringList items;
    for (const lists::CompareActionRow& item : actionItems)
        items.append(captionOf(item.action));
    actionGroup_ = place(new widgets::RadioGroup(QStringLiteral("Accion"), items, this),
                         "RadioGroup1", 8, 344, 321, 89);
    // The second item starts selected.
    actionGroup_->setItemIndex(1);
    extractButton_ = button(this, "BitBtn1", QStringLiteral("Extraer"), 344, 352, 75, 25);
    trimSpaces_ =
        checkBox(this, "trimSpaces", QStringLiteral("Ignorar espacios al principio y al final"),
                 560, 344, 250, 17);
    ignoreBlankLines_ = checkBox(this, "ignoreBlankLines", QStringLiteral("Ignorar líneas vacías"),
                                 560, 364, 250, 17);
    caseSensitive_ =
        checkBox(this, "caseSensitive", QStringLiteral("Distinguir mayúsculas"), 560, 384, 250, 17);
    uniteButton_ =
        button(this, "uniteButton", captionOf(lists::CompareAction::Union), 560, 408, 250, 25);
    tabOrder({list1_.area(), list2_.area(), result_.area(), actionGroup_, extractButton_,
              list1_.button(), list2_.button(), result_.button(), trimSpaces_, ignoreBlankLines_,
              caseSensitive_, uniteButton_});
    addPageKeys(*this, {&list1_, &list2_, &result_}, *extractButton_,
                QStringLiteral("Extrae las líneas que pide la acción"));
    connect(extractButton_, &QPushButton::clicked, this, &ComparePage::extract);
    connect(uniteButton_, &QPushButton::clicked, this, &ComparePage::unite);
    QSettings settings;
    // A box whose key is absent starts unchecked. Each toggle writes its state at once, under the
    // key captured by value in the lambda.
    for (QCheckBox* option : {trimSpaces_, ignoreBlankLines_, caseSensitive_}) {
        const QString key = QStringLiteral("compare/") + option->objectName();
        option->setChecked(settings.value(key, false).toBool());
        connect(option, &QCheckBox::toggled, this,
                [key](bool on) { QSettings().setValue(key, on); });
    }
}

void ComparePage::openLists(const std::vector<std::string>& paths) {
    ListPane* panes[] = {&list1_, &list2_};
    // Only the first two paths are used. With a single path, only "Lista 1" is opened and "Lista
    // 2" keeps its content.
    for (size_t i = 0; i < paths.size() && i < 2; ++i)
        panes[i]->openFile(paths[i]);
}

lists::CompareOptions ComparePage::options() const {
    // The case option is not part of CompareOptions; showCompared applies it through the collator
    // instead.
    return {trimSpaces_->isChecked(), ignoreBlankLines_->isChecked()};
}

void ComparePage::showCompared(
    const std::function<std::vector<std::string_view>(
        lists::Lines, lists::Lines, const platform::Collator&, platform::Progress*)>& compare) {
    // The case choice is read once, when the command starts.
    const platform::CollatorOptions rules{.caseSensitive = caseSensitive_->isChecked()};
    const auto work = [&](std::span<const ListInput> in, platform::Progress& progress) {
        // A collator is derived from the context's shared one for each run, so the shared collator
        // keeps its own options.
        const platform::Collator collator = context_.collator.withOptions(rules);
        // in[0] is list1_ and in[1] is list2_, as listed in the request. list 1's text lets
        // compared count how many lines came from it.
        return compared(compare(in[0].lines, in[1].lines, collator, &progress), in[0].text,
                        progress);
    };
    runListCommand(
        context_,
        {QStringLiteral("Comparando las listas..."), "compare", {&list1_, &list2_}, result_, work});
}

void ComparePage::unite() {
    showCompared([this](lists::Lines list1, lists::Lines list2, const platform::Collator& c,
                        platform::Progress* progress) {
        // options() is read when the comparison runs, not when the button is clicked.
        return lists::unionOfLists(list1, list2, c, options(), progress);
    });
}

void ComparePage::extract() {
    const auto action = compareActionOf(actionGroup_->ItemIndex());
    // With no valid item selected, extract returns without touching the result pane.
    if (!action)
        return;
    showCompared([&](lists::Lines list1, lists::Lines list2, const platform::Collator& c,
                     platform::Progress* progress) {
        // *action holds a value here, because of the early return above.
        return lists::compareLists(*action, list1, list2, c, options(), progress);
    });
}

} // namespace app
