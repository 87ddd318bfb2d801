#pragma once
// The tab "Crear árbol de directorios": a root directory, the tree template,
// its preview, the creation of the directories, and the session file that
// keeps the template between runs.

#include "PageContext.h"
#include "lists/EncodingDetection.h"
#include "tree/TreeTemplate.h"
#include "widgets/HeldFieldText.h"

#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
namespace widgets {
class DirectoryPicker;
class ListArea;
} // namespace widgets

namespace app {

class TreePage : public QWidget {
    Q_OBJECT
  public:
    // startDirectory: where the session file lives and where the pickers open.
    TreePage(const PageContext& context, std::string startDirectory, QWidget* parent = nullptr);

    // The open directory of the root-directory pickers.
    std::string rootDirectory() const;

    // Shows the template of the session file, when there is a usable one.
    void loadSession();
    // Writes the template into the session file; a file that could not be
    // read at start is first kept aside. Throws platform::Failure.
    void saveSession();

  private:
    void updatePreview();     // "Actualizar vista previa"
    void createDirectories(); // "Crear directorios"

    tree::TreeTemplate readTemplate() const;
    void showTemplateTexts(const tree::TreeTemplate& t);

    const PageContext& context_;
    // Resolved once at start-up: a later change of directory must not move the
    // session to where the next start does not look.
    const std::string startDirectory_;
    // The session file was there but could not be read: it is not the
    // template's to overwrite.
    bool keepUnreadSession_ = false;
    platform::TextEncoding sessionEncoding_; // the session file's; UTF-8 when new

    QGroupBox* rootBox_;             // GroupBox1
    QComboBox* volumeBox_;           // DriveComboBox1
    QListWidget* directoryList_;     // DirectoryListBox1
    QPushButton* createButton_;      // BitBtn8
    QLabel* createdLabel_;           // what the last "Crear directorios" made, under the root's box
    widgets::ListArea* sessionList_; // Memo10, hidden: the session needs no widget here
    QGroupBox* templateBox_;         // GroupBox3
    QLabel* baseLabel_;              // Label6
    QLabel* levelTwoLabel_;          // Label7
    QLabel* levelThreeLabel_;        // Label13
    QLineEdit* baseName_;            // Edit1
    widgets::ListArea* levelTwoNames_;          // Memo8
    widgets::ListArea* levelThreeNames_;        // Memo5
    QLabel* affixesLabel_;                      // Label14
    QLineEdit* prefix1_;                        // Edit2
    QLineEdit* suffix1_;                        // Edit3
    QCheckBox* inherit2_;                       // CheckBox3
    QLineEdit* prefix2_;                        // Edit6
    QLineEdit* suffix2_;                        // Edit7
    QCheckBox* inherit3_;                       // CheckBox4
    QLineEdit* prefix3_;                        // Edit8
    QLineEdit* suffix3_;                        // Edit9
    QTreeWidget* preview_;                      // TreeView1
    QPushButton* previewButton_;                // BitBtn12
    widgets::DirectoryPicker* directoryPicker_; // owned by the directory list
    // Edit1, Edit2, Edit3, Edit6, Edit7, Edit8, Edit9, in the session file's order.
    std::vector<widgets::HeldFieldText> fieldTexts_;
};

} // namespace app
