#pragma once
// The bytes the logic keeps as the text of Qt widgets and back, losslessly (see
// TextCodec.h). Apart from the codec, so that the command line needs no Qt.

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace platform {

QString toQString(std::string_view bytes);
std::string fromQString(QStringView text);

} // namespace platform
