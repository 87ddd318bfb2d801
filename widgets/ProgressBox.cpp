/*
 * Keeps one QProgressDialog across a command's phases. at_ is the bar's place on 0..1, and each
 * phase maps its own 0..1 fraction onto from_..until_. The dialog is created on the first show and
 * shows at_ in 1000 steps.
 */
#include "ProgressBox.h"

#include <QProgressDialog>

#include <algorithm>

namespace widgets {
namespace {

constexpr int steps = 1000;

} // namespace

ProgressBox::ProgressBox(QWidget* parent, QString label, QString name)
    : parent_(parent), label_(std::move(label)), name_(std::move(name)) {}

ProgressBox::~ProgressBox() {
    // The QPointer reads null if the dialog was already deleted with its parent, and delete on
    // null does nothing.
    delete box_.data();
}

void ProgressBox::show() {
    if (shown_)
        return;
    shown_ = true;
    // The label before the first show, so that no paint is without it.
    box_ = new QProgressDialog(label_, QStringLiteral("Cancelar"), 0, steps, parent_);
    box_->setObjectName(name_);
    box_->setWindowModality(Qt::WindowModal);
    box_->setMinimumDuration(0);
    box_->setAutoReset(false);
    box_->setAutoClose(false);
    box_->setValue(static_cast<int>(at_ * steps));
    box_->show();
}

void ProgressBox::beginPhase(double until) {
    from_ = at_;
    until_ = std::max(from_, std::min(until, 1.0));
}

void ProgressBox::setFraction(double fraction) {
    // Example: a phase from 0.4 to 1 at fraction 0.5 gives 0.7; max keeps the bar from going back.
    at_ = std::max(at_, from_ + std::clamp(fraction, 0.0, 1.0) * (until_ - from_));
    if (box_)
        box_->setValue(static_cast<int>(at_ * steps));
}

bool ProgressBox::wasCanceled() const {
    return shown_ && (!box_ || box_->wasCanceled());
}

} // namespace widgets
