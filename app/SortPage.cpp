/*
 * Builds the sort tab: a source list, a result list, a two-choice order group and a sort button.
 * Clicking the button, or pressing Ctrl+Enter, runs a list command. That command reads the
 * source's lines, sorts them in the chosen order with the shared collator, and shows them in the
 * result pane.
 */
#include "SortPage.h"

#include "FormBuilder.h"
#include "ListCommand.h"
#include "PageKeys.h"
#include "widgets/RadioGroup.h"

#include <QPushButton>

namespace app {

using namespace form;

lists::SortOrder sortOrderOf(int itemIndex) {
    // Item 0 gives Text; any other index gives ReversedText, including 1, the choice selected at
    // start.
    return itemIndex == 0 ? lists::SortOrder::Text : lists::SortOrder::ReversedText;
}

SortPage::SortPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      source_(this, context, {"Label4", "Memo6", "BitBtn6"}, QStringLiteral("Lista 1"),
              QRect(8, 40, 250, 257), ListPane::Command::Open),
      result_(this, context, {"Label5", "Memo7", "BitBtn7"}, QStringLiteral("Resultado"),
              QRect(272, 40, 250, 257), ListPane::Command::Save) {
    setObjectName(QStringLiteral("TabSheet2"));
    orderGroup_ = place(new widgets::RadioGroup(QStringLiteral("Accion"),
                                                {QStringLiteral("Ordenar izquierda-derecha"),
                                                 QStringLiteral("Ordenar derecha-izquierda")},
                                                this),
                        "RadioGroup2", 8, 344, 321, 65);
    // The page opens with "Ordenar derecha-izquierda" selected.
    orderGroup_->setItemIndex(1);
    sortButton_ = button(this, "BitBtn2", QStringLiteral("Ordenar"), 344, 352, 75, 25);
    // The form's hidden sorted list (ComboBox1) is no widget here: lists::sortLines is it.
    tabOrder({source_.area(), result_.area(), orderGroup_, sortButton_, source_.button(),
              result_.button()});
    // The source comes first and the result last, as addPageKeys requires. Ctrl+O then falls back
    // to the source and Ctrl+S to the result when neither area has the focus.
    addPageKeys(*this, {&source_, &result_}, *sortButton_,
                QStringLiteral("Ordena la lista en el orden elegido"));
    connect(sortButton_, &QPushButton::clicked, this, &SortPage::sort);
}

void SortPage::sort() {
    const lists::SortOrder order = sortOrderOf(orderGroup_->ItemIndex());
    // The work reads only in[0], the source, and joins the sorted lines back into one text. Its
    // detail names the chosen order beside the result's line count.
    const auto work = [&](std::span<const ListInput> in, platform::Progress& progress) {
        return ListResult(
            lists::joinLines(lists::sortLines(order, in[0].lines, context_.collator, &progress),
                             &progress),
            order == lists::SortOrder::Text ? QStringLiteral("ordenada izquierda-derecha")
                                            : QStringLiteral("ordenada derecha-izquierda"));
    };
    // The result pane is not one of the inputs, so it takes the source's format and is emptied if
    // the command fails.
    runListCommand(context_,
                   {QStringLiteral("Ordenando la lista..."), "sort", {&source_}, result_, work});
}

} // namespace app
