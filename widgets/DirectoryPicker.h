#pragma once
// The two pickers of a root directory: a box of mounted volumes and a list of
// the open directory's ancestors and subdirectories. Opening a directory (double
// click or Enter; a single click only highlights) makes it the process's current
// directory; choosing a volume opens the directory last opened on it, else its
// root.

#include <QObject>
#include <map>
#include <string>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace widgets {

class DirectoryPicker : public QObject {
  public:
    // Shows startDirectory (a full path) as the open one, without changing the
    // process's current directory. The picker is a child of the list.
    DirectoryPicker(QComboBox& volumes, QListWidget& directories,
                    const std::string& startDirectory);

    // The open directory: a full path, no trailing "/" except for "/" itself.
    const std::string& directory() const { return directory_; }

    // Opens path: it becomes the current directory, read back from the system.
    // False when it cannot be entered; the list is then read again.
    bool open(const std::string& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show(const std::string& directory);
    void openItem(const QListWidgetItem* item);
    void chooseVolume(int index);
    std::string volumeOf(const std::string& directory) const;

    QComboBox& volumes_;
    QListWidget& directories_;
    std::string directory_;
    std::map<std::string, std::string> lastOpened_; // volume root -> directory
};

} // namespace widgets
