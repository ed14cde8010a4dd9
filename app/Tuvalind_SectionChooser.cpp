// The section chooser: its controls, the tree of dotted prefixes, the filter
// and the keyboard.
#include "Tuvalind_SectionChooser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <numeric>

#include "R_NameOrder.h"
#include "R_TextCase.h"

namespace {

// The item data holding an entry's meaning: the section's index in model order (0 or more), -1 for
// the whole site, or kGroup.
constexpr int kSectionRole = Qt::UserRole;
// Equals the value Execute returns on cancel, and Current also returns it when there is no current
// entry or it is hidden.
constexpr int kGroup = -2;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Whether the name holds the part, A–Z compared without case.
bool Holds(const std::string& name, const std::string& part) {
  // Both sides are upper-cased, so an empty part matches every name.
  return UpperTextAZ(name).find(UpperTextAZ(part)) != std::string::npos;
}

}  // namespace

TSectionChooserDlg::TSectionChooserDlg(const std::vector<std::string>& names, int selected,
                                       QWidget* parent)
    : QDialog(parent), FNames(names) {
  setWindowTitle(QString::fromUtf8("Výběr sekce"));
  resize(420, 520);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QString::fromUtf8("&Hledat:"), this);
  Filter = new QLineEdit(this);
  Filter->setPlaceholderText(QString::fromUtf8("část jména sekce"));
  Filter->setClearButtonEnabled(true);
  label->setBuddy(Filter);
  row->addWidget(label);
  row->addWidget(Filter, 1);
  layout->addLayout(row);
  Tree = new QTreeWidget(this);
  Tree->setHeaderHidden(true);
  Tree->setUniformRowHeights(true);
  layout->addWidget(Tree, 1);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("Vybrat"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Zrušit"));
  layout->addWidget(Buttons);

  // Fill runs before currentItemChanged is connected; the CurrentChanged call at the end of the
  // constructor sets the Ok button for the first entry.
  Fill(names, selected);
  connect(Buttons, &QDialogButtonBox::accepted, this, [this] {
    // A group cannot be chosen, so accepting does nothing while one is current.
    if (Current() != kGroup) accept();
  });
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Filter, &QLineEdit::textChanged, this, [this](const QString& t) { ApplyFilter(t); });
  // Enter in the filter field chooses the current entry, under the same rule as Ok.
  connect(Filter, &QLineEdit::returnPressed, this, [this] {
    if (Current() != kGroup) accept();
  });
  connect(Tree, &QTreeWidget::currentItemChanged, this, [this] { CurrentChanged(); });
  connect(Tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    // Activating a group does not close the dialog; any other entry is chosen.
    if (item->data(0, kSectionRole).toInt() != kGroup) accept();
  });
  // Lets eventFilter take Down and Page Down from the filter field.
  Filter->installEventFilter(this);
  Filter->setFocus();
  CurrentChanged();
}

void TSectionChooserDlg::Fill(const std::vector<std::string>& names, int selected) {
  FWhole = new QTreeWidgetItem(Tree, {QString::fromUtf8("Celá lokalita")});
  // The whole-site entry is the first top-level item.
  FWhole->setData(0, kSectionRole, -1);
  // Sections in name order; each under the group of every dotted prefix of
  // its name, the groups made on first use (prefixes compared without case).
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps model order among names that NameLess ranks as equal.
  std::stable_sort(order.begin(), order.end(),
                   [&names](int a, int b) { return NameLess(names[a], names[b]); });
  // Groups are keyed by the upper-cased prefix up to that dot, so "A.b" and "a.B" share one group,
  // shown in the spelling of the first name in name order.
  std::map<std::string, QTreeWidgetItem*> groups;
  // Each section counts once in every group on its path: "plosina.jeskyne.vchod" adds one to
  // "plosina" and one to "plosina.jeskyne".
  std::map<QTreeWidgetItem*, int> counts;
  FLeaves.assign(names.size(), nullptr);
  for (const int i : order) {
    const std::string& name = names[i];
    QTreeWidgetItem* parent = nullptr;
    // A dot as the last character makes no group, so "a." is a plain top-level leaf.
    for (size_t dot = name.find('.'); dot != std::string::npos && dot + 1 < name.size();
         dot = name.find('.', dot + 1)) {
      const std::string prefix = name.substr(0, dot);
      QTreeWidgetItem*& group = groups[UpperTextAZ(prefix)];
      if (!group) {
        // A new group goes under the group of the shorter prefix, or at top level for the first
        // one.
        group = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree);
        group->setData(0, Qt::DisplayRole, Text(prefix));
        group->setData(0, kSectionRole, kGroup);
      }
      ++counts[group];
      parent = group;
    }
    // A name without a dot is a top-level leaf.
    QTreeWidgetItem* leaf = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree);
    leaf->setText(0, Text(name));
    leaf->setData(0, kSectionRole, i);
    // FLeaves is indexed by model index, not by sort order, to match FNames and the role data.
    FLeaves[i] = leaf;
  }
  for (const auto& [group, n] : counts)
    group->setText(0, group->text(0) + QString::fromUtf8(" (%1)").arg(n));
  QTreeWidgetItem* current =
      selected >= 0 && selected < static_cast<int>(FLeaves.size()) ? FLeaves[selected] : FWhole;
  Tree->setCurrentItem(current);
  Tree->scrollToItem(current);
}

int TSectionChooserDlg::Current() const {
  const QTreeWidgetItem* item = Tree->currentItem();
  // A missing or hidden current entry counts as a group, so it cannot be chosen.
  if (!item || item->isHidden()) return kGroup;
  return item->data(0, kSectionRole).toInt();
}

void TSectionChooserDlg::CurrentChanged() {
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(Current() != kGroup);
}

void TSectionChooserDlg::ApplyFilter(const QString& text) {
  const std::string part = text.toStdString();
  // Every group hidden first; a shown section shows the groups above it.
  QTreeWidgetItemIterator all(Tree);
  for (; *all; ++all)
    if ((*all)->data(0, kSectionRole).toInt() == kGroup) (*all)->setHidden(!part.empty());
  for (size_t i = 0; i < FLeaves.size(); ++i) {
    // FNames and FLeaves share the model index.
    const bool shown = part.empty() || Holds(FNames[i], part);
    FLeaves[i]->setHidden(!shown);
    if (shown)
      for (QTreeWidgetItem* p = FLeaves[i]->parent(); p; p = p->parent()) p->setHidden(false);
  }
  // The whole-site entry is filtered by its own label.
  FWhole->setHidden(!part.empty() && !Holds("Celá lokalita", part));
  if (part.empty()) {
    // An empty filter folds the tree back up; a non-empty one opens it so that every match can be
    // seen.
    Tree->collapseAll();
  } else {
    Tree->expandAll();
  }
  SelectFirstShown();
}

void TSectionChooserDlg::SelectFirstShown() {
  QTreeWidgetItemIterator it(Tree);
  // The iterator walks in tree order, so the top-most shown entry wins, the whole-site entry first
  // when it is shown.
  for (; *it; ++it)
    if (!(*it)->isHidden() && (*it)->data(0, kSectionRole).toInt() != kGroup) {
      bool shown = true;
      // An entry under a hidden group is skipped even if it is not hidden itself.
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
        shown = shown && !p->isHidden();
      if (!shown) continue;
      Tree->setCurrentItem(*it);
      Tree->scrollToItem(*it);
      return;
    }
  Tree->setCurrentItem(nullptr);
  // With nothing left to choose, the Ok button is disabled here as well.
  CurrentChanged();
}

bool TSectionChooserDlg::eventFilter(QObject* watched, QEvent* event) {
  // Down (or Page Down) in the filter field goes on into the tree.
  if (watched == Filter && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
      Tree->setFocus();
      // Without a current entry the first shown one is chosen, so Down always lands on a section;
      // returning true keeps the key from the filter field.
      if (!Tree->currentItem()) SelectFirstShown();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int TSectionChooserDlg::Execute(const std::vector<std::string>& names, int selected,
                                QWidget* parent) {
  TSectionChooserDlg dlg(names, selected, parent);
  // Every accepting path refuses a group, so Current here is a section or -1.
  if (dlg.exec() != QDialog::Accepted) return -2;
  return dlg.Current();
}
