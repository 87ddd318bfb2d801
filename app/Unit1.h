#pragma once
// The main window: every control of the form under its own name, and the
// commands as click handlers. Handlers are thin: they read their controls, call
// the logic in lists/ or tree/, and write one control.

#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"

#include "lists/ListText.h"
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;

namespace platform {
class RadioGroup;
}
namespace platform {
class DirectoryPicker;
}
namespace tree {
struct TreeTemplate;
}

class TForm1 : public QWidget {
    Q_OBJECT
    // First, so that the dialogs exist before the controls that use them.
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    platform::Dialogs& dialogs_;

  public:
    // dialogs: the boxes the commands use; the Qt ones when none is given.
    // startDirectory: where the session file lives; the current directory when
    // none is given.
    explicit TForm1(platform::Dialogs* dialogs = nullptr, std::string startDirectory = {});
    ~TForm1() override;

    // Window level
    QScrollArea* clientArea = nullptr; // scrolls the form when the window is smaller
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Compara listas"
    QWidget* TabSheet2 = nullptr; // "Ordena lista"
    QWidget* TabSheet4 = nullptr; // "agregar texto antes y despues"
    QWidget* TabSheet3 = nullptr; // "Crear árbol de directorios"
    QWidget* TabSheet5 = nullptr; // "Log de cambios"
    platform::FileDialog OpenDialog1;
    platform::FileDialog SaveDialog1;

    // Information panel
    QLabel* Label10 = nullptr;
    QPlainTextEdit* Memo13 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* Image1 = nullptr;

    // "Compara listas"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;

    // "Ordena lista"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPlainTextEdit* Memo6 = nullptr;
    QPlainTextEdit* Memo7 = nullptr;
    platform::RadioGroup* RadioGroup2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;

    // "agregar texto antes y despues"
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QPlainTextEdit* Memo11 = nullptr;
    QPlainTextEdit* Memo12 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;

    // "Crear árbol de directorios"
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPlainTextEdit* Memo10 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo8 = nullptr;
    QPlainTextEdit* Memo5 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    // The open directory of the root-directory pickers.
    std::string rootDirectory() const;

  private:
    tree::TreeTemplate readTreeTemplate() const;
    void showSessionTexts(const tree::TreeTemplate& t);
    // Resolved once at start-up: a later change of directory must not move the
    // session to where the next start does not look.
    std::string startDirectory_;
    platform::DirectoryPicker* directoryPicker_ = nullptr; // owned by DirectoryListBox1

  public:
    // "Log de cambios"
    QPlainTextEdit* Memo4 = nullptr;

  public slots:
    void BitBtn1Click();  // "Extraer"
    void BitBtn3Click();  // "Abrir" list 1
    void BitBtn4Click();  // "Abrir" list 2
    void BitBtn5Click();  // "Guardar" comparison result
    void BitBtn2Click();  // "Ordenar"
    void BitBtn6Click();  // "Abrir" list to sort
    void BitBtn7Click();  // "Guardar" sorted list
    void BitBtn9Click();  // "Procesar"
    void BitBtn10Click(); // "Abrir" list for affixes
    void BitBtn11Click(); // "Guardar" list with affixes
    void BitBtn12Click(); // "Actualizar vista previa"
    void BitBtn8Click();  // "Crear directorios"
    void Image5Click();
    void Image11Click();
    void Image3Click(); // serves Image12
    void Image1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormClose();

    void buildWindow();
    void buildCompareTab();
    void buildSortTab();
    void buildAffixTab();
    void buildTreeTab();
    void buildChangeLogTab();
    void buildInfoPanel();
    void placeCentred();

    // Runs a handler under the default error display; false when it failed.
    bool handle(const std::function<void()>& handler);
    void openInto(QPlainTextEdit& memo);
    void saveFrom(const QPlainTextEdit& memo);
    // A result area takes the line break of its tab's first list area.
    void writeResult(QPlainTextEdit& result, const std::string& text, const QPlainTextEdit& first);
    lists::LineBreak lineBreakOf(const QPlainTextEdit& memo) const;
    std::map<const QPlainTextEdit*, lists::LineBreak> lineBreaks_;

    platform::Collator collator_;
    bool placed_ = false;
};

extern TForm1* Form1;
