/*
 * Builds the tab that adds a prefix and a suffix to every line. The tab holds two line edits in a
 * group box, a "Procesar" button, a source pane that opens files and a result pane that saves
 * them. On a click, process reads both edits and hands runListCommand a work function. That
 * function applies lists::addAffixes to the lines of the one input pane and pairs the result with
 * a count message. addPageKeys ties the page's keys to both panes and to the process button.
 */
#include "AffixPage.h"

#include "FormBuilder.h"
#include "ListCommand.h"
#include "PageKeys.h"
#include "lists/Affix.h"
#include "platform/QtText.h"

#include <limits>

namespace app {

using namespace form;

// Members are built in declaration order, so affixBox_ exists before the labels and edits that
// take it as their parent.
AffixPage::AffixPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      affixBox_(
          groupBox(this, "GroupBox2", QStringLiteral("prefijos y postfijos"), 8, 16, 337, 81)),
      prefixLabel_(label(affixBox_, "Label8",
                         QStringLiteral("Agregar este texto antes de cada linea"), 8, 32)),
      prefixEdit_(edit(affixBox_, "Edit4", QString(), 200, 28, 121, 21)),
      suffixLabel_(label(affixBox_, "Label9",
                         QStringLiteral("Agregar este texto  al final de cada linea"), 8, 52)),
      suffixEdit_(edit(affixBox_, "Edit5", QString(), 200, 48, 121, 21)),
      processButton_(button(this, "BitBtn9", QStringLiteral("Procesar"), 256, 104, 75, 25)),
      source_(this, context, {"Label11", "Memo11", "BitBtn10"}, QStringLiteral("Lista"),
              QRect(8, 152, 250, 257), ListPane::Command::Open),
      result_(this, context, {"Label12", "Memo12", "BitBtn11"}, QStringLiteral("Resultado"),
              QRect(272, 152, 250, 257), ListPane::Command::Save) {
    setObjectName(QStringLiteral("TabSheet4"));
    // The fields have no length limit of their own (a line edit's default is 32767).
    prefixEdit_->setMaxLength(std::numeric_limits<int>::max());
    // int's maximum lifts the limit in practice, so a pasted long prefix or suffix is not cut
    // short.
    suffixEdit_->setMaxLength(std::numeric_limits<int>::max());
    // The group box takes no focus: Tab reaches it as its fields, in their order.
    tabOrder({source_.area(), processButton_, result_.area(), prefixEdit_, suffixEdit_,
              source_.button(), result_.button()});
    addPageKeys(*this, {&source_, &result_}, *processButton_,
                QStringLiteral("Agrega los textos antes y después de cada línea"));
    connect(processButton_, &QPushButton::clicked, this, &AffixPage::process);
}

void AffixPage::process() {
    const std::string prefix = platform::fromQString(prefixEdit_->text());
    const std::string suffix = platform::fromQString(suffixEdit_->text());
    // in holds exactly one entry, source_, because that is the only pane the request below lists.
    const auto work = [&](std::span<const ListInput> in, platform::Progress& progress) {
        const size_t lines = in[0].lines.size();
        // The count is of input lines, taken before the affixes are added. One line gives the
        // singular message; 3 lines give "se agregó el texto a " + spanishNumber(3) + " líneas".
        return ListResult(lists::addAffixes(prefix, suffix, in[0].lines, &progress),
                          lines == 1 ? QStringLiteral("se agregó el texto a 1 línea")
                                     : QStringLiteral("se agregó el texto a ") +
                                           spanishNumber(lines) + QStringLiteral(" líneas"));
    };
    // The request carries the progress caption, a phrase for the action, the input panes, the
    // result pane and the work to run.
    runListCommand(
        context_,
        {QStringLiteral("Agregando el texto..."), "add the texts to", {&source_}, result_, work});
}

} // namespace app
