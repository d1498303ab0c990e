/*
 * Holds the names found for one file and keeps them fresh while other files change. A read stores
 * the path, the names and the label's text; a change reported by the document manager is filtered
 * by file extension, repeats the read for the stored path and then runs the editor's handler.
 */
#include "toolkit/WorldNames.h"

#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/OpenDocuments.h"
#include "toolkit/Widgets.h"

#include <QLabel>

namespace zw {

NamesOfWorld::NamesOfWorld(Globals& globals, QWidget* parent) : QObject(parent), globals_(globals) {
    label_ = MakeWrappingLabel(parent, "labelNames");
    connect(globals_.documents.get(), &DocumentManager::fileChanged, this,
            [this](OpenFile* file) { otherFileChanged(file); });
}

void NamesOfWorld::read(const std::string& path) {
    // A repeated read passes `path_` itself, which makes this a harmless self-assignment.
    path_ = path;
    names_ = WorldNames(globals_, path);
    const QString sources = ToDisplay(names_.sources());
    label_->setText(sources);
    label_->setToolTip(sources);
}

void NamesOfWorld::otherFileChanged(OpenFile* file) {
    const QString name = file->fileName();
    // The comparison is case-sensitive: "42.mob" counts, "42.MOB" does not.
    const bool named = name.endsWith(QLatin1String(".wld")) ||
                       name.endsWith(QLatin1String(".mob")) ||
                       name.endsWith(QLatin1String(".obj")) || name.endsWith(QLatin1String(".trg"));
    if (path_.empty() || !named) {
        return;
    }
    // The world reads again only the files that changed.
    read(path_);
    // Runs last, so the handler already finds the new names; a direct call of read does not run
    // it.
    if (changed_) {
        changed_();
    }
}

} // namespace zw
