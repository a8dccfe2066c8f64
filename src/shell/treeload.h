#pragma once

#include <vector>

#include <QStringList>

#include "data/tabletree.h"

class QTreeWidget;
class QTreeWidgetItem;

// How deep the entries of a tree start open. Qt lays out open entries in time that grows with
// the square of their depth (a chain of 100,000 open entries takes it 20 s); entries deeper than
// any real chart of accounts start closed, and the user opens them by hand.
constexpr int kOpenTreeDepth = 1000;

// The item data role that holds a tree entry's record identifier, and the one for its picture.
constexpr int kTreeIdRole = Qt::UserRole;
constexpr int kTreePictureRole = Qt::UserRole + 1;

// Replaces the tree's entries by the nodes, with their texts, pictures, identifiers and open
// state.
void FillTreeWidget(QTreeWidget *tree, const std::vector<TreeNode> &nodes);
// Loads the hierarchy of `source` into the tree. Database errors pass unchanged.
void LoadTableTree(const TableTreeSource &source, QTreeWidget *tree);
// Selects and returns the first entry in pre-order whose identifier is `id`; nullptr (and the
// selection unchanged) when none has it.
QTreeWidgetItem *SelectTreeItemById(QTreeWidget *tree, int id);
// The texts of the entry and of its parents, the top level first; empty for nullptr.
QStringList TreeItemLabels(const QTreeWidgetItem *item);
// The entry those texts lead to from the top level (the first of equal texts at each level), so
// that an entry is found again in a tree filled anew; nullptr when one of them is missing.
QTreeWidgetItem *TreeItemByLabels(const QTreeWidget *tree, const QStringList &labels);
// Sets an entry's picture by its index in the navigation picture strip.
void SetTreeItemPicture(QTreeWidgetItem *item, int picture);
