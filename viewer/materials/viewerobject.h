#pragma once

#include <QScrollArea>
#include <QString>

class QDomElement;
class QPrinter;

// One material: reads the object description of "data/objects/<id>" and lays out one viewer
// per media element in a grid (movies, web pages, pictures, texts with comments). The content
// of every material window and the preview pane of the Catalogue and Favorites tabs.
class ViewerObject final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerObject)

public:
    enum Mode : int
    {
        WindowMode = 0, // in a material window: the description "normal.xml"
        PreviewMode = 1 // in a tab's preview pane: "preview.xml" where the object has one
    };

    ViewerObject(int mode, QWidget* parent);

    // Shows the material id; a load that finds no usable description leaves the viewer as it was.
    void loadObject(const QString& id);

    // Set when a media element that got a viewer is printable; never set back.
    bool printable = false;

signals:
    // Carries a movie's "send" message to every movie of the object.
    void flashTransfer(QString request);
    // Asks every media viewer of the object to print on printer.
    void printObject(QPrinter* printer);

public slots:
    // Asks for a printer in the print dialog and prints every media viewer on it.
    void printer();
    // Files the material into the pupil's favorites in the add-to-favorites window.
    void favorites();

private slots:
    // A test movie's result: stored in the material's markbook item and saved at once.
    void saveTestResult(QString mark, QString& history);

private:
    QWidget* createMedia(const QDomElement& media, const QString& folder);

    int mode;
    QString id;
};
