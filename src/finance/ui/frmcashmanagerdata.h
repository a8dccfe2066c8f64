#pragma once

#include <array>

#include <QMargins>

#include "shell/editorbase.h"

class CDailyInputPanel;
class CDateField;
class CFrmCashManager;
class QComboBox;

// The editor "Daily Input Information" of one daily input: its date and time and its type above
// the panel of that type's fields (transfer, single account, exchange). Changing the type only
// shows another panel and sizes the window for it; "&OK" saves the shown panel's fields.
class CFrmCashManagerData : public CEditorBase
{
    Q_OBJECT

  public:
    // `id` 0 edits a new daily input, dated now.
    CFrmCashManagerData(CFrmCashManager &form, int id);

    QComboBox *typeList() const { return m_type; }
    CDateField *dateField() const { return m_date; }
    // The panel shown now; nullptr when no type is selected.
    CDailyInputPanel *shownPanel() const;

  protected:
    bool event(QEvent *event) override;
    QList<EditorCheck> checks() const override;
    void save() override;

  private:
    void placeControls();
    void load();
    void showPanelOfType();
    // The type's value; -1 with none selected.
    int selectedType() const;
    CDailyInputPanel *panelOf(int type) const;

    CFrmCashManager &m_form;
    int m_id;
    CDateField *m_date;
    QComboBox *m_type;
    std::array<CDailyInputPanel *, 3> m_panels; // transfer, single account, exchange
    QMargins m_frame;                           // of the window, once it is framed
};
