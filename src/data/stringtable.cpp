/*
 * Keeps the program's fixed texts in one compile-time table and finds them by number with a binary
 * search. Two static assertions hold the table to strictly rising numbers, which the search relies
 * on, so an entry in the wrong place or with a number already used stops the build instead of
 * going wrong at run time. LoadText reads the table and turns the entry it finds into a QString.
 * Nothing here changes after compilation, so calls need no set-up and no order.
 */
#include "data/stringtable.h"

#include <algorithm>
#include <array>

namespace {

// Holds a pointer to a literal and not a QString, so that the whole table can be a compile-time
// constant; the conversion waits until a text is asked for. Two numbers may carry the same words,
// as 117 and 414 both do with "Help", so a text does not lead back to a single number.
struct NumberedText
{
    // The search key. Gaps are allowed, as between 144 and 210, but the order is by number alone:
    // a new entry goes where its number puts it, even if its subject fits better under another
    // heading of the table.
    int number;
    const char *text; // UTF-8
};

// Sorted by number. Texts of commands carry a description and, after a line break, the short
// name shown on buttons and tooltips.
constexpr std::array kTexts{
    // Navigation entries
    NumberedText{101, "Daily input"},
    NumberedText{102, "Accounts"},
    NumberedText{103, "Currencies"},
    NumberedText{104, "Contact group"},
    NumberedText{105, "Contacts"},
    NumberedText{106, "Notes group"},
    NumberedText{107, "Notes"},
    NumberedText{108, "Calendar groups"},
    NumberedText{109, "Calendar"},
    NumberedText{110, "Main"},
    NumberedText{111, "Financial administrator"},
    // Ribbon
    NumberedText{112, "Visual style"},
    NumberedText{113, "Files"},
    NumberedText{114, "New data file"},
    NumberedText{115, "Open existing data file"},
    NumberedText{116, "Save file as"},
    NumberedText{117, "Help"},
    NumberedText{118, "Application help"},
    NumberedText{119, "About"},
    // Frame, status bar and finance tabs
    NumberedText{120, "Organizer"},
    NumberedText{121, "Rows"},
    NumberedText{124, "Files Administration"},
    NumberedText{125, "Data view"},
    NumberedText{126, "Stats"},
    // Screen captions
    NumberedText{127,
                 "Input of daily financial operations. Try not to omit any relevant operation. "
                 "In the stats tab you will be able to check totals based on the Data View tab "
                 "filter"},
    NumberedText{128, "Ledgora Utility"},
    NumberedText{129, "Account input. Build the account hierarchy in a way that represents the "
                      "groups from which you want to retrieve totals. The correct use of shortcuts "
                      "will allow to improve daily input."},
    NumberedText{130, "Currencies, stock, bonds and other assets. Keep the values updated. For "
                      "assets, use abbreviations as prefix."},
    NumberedText{131, "Contact group. This hierarchical structure will be used to search contacts "
                      "in the contacts screen. Assign a shortcut to the groups you use the most."},
    NumberedText{132, "Contact input. Contact data includes phones, mails and addresses. For other "
                      "info, you can use the field \"Observations\". Remember that pressing \"Ctrl "
                      "+ Enter\" you can put information into multiple lines"},
    NumberedText{133, "Notes group. Here you can enter then notes categories. Remember that notes "
                      "are only text. They can represent DVDs, CDs, web addresses, etc. Use the "
                      "hierarchical structure and the flexibility for your needs."},
    NumberedText{134, "Notes. Here you can enter any text information. Use the \"Observations\" "
                      "field the enter any additional data. Remember that pressing \"Ctrl + "
                      "Enter\" you can put information into multiple lines"},
    NumberedText{135, "Calendar gruops. Here you can enter projects categories or calendar tasks."},
    NumberedText{136, "Tasks - Calendar. Here you can enter projects, functions and tasks. The "
                      "difference between the three of them is time, projects are long term, "
                      "functions medium term and tasks short term."},
    // Statistics choices
    NumberedText{137, "All"},
    NumberedText{138, "Negatives"},
    NumberedText{139, "Positives"},
    NumberedText{140, "Acc-Per"},
    NumberedText{141, "Per-Acc"},
    NumberedText{142, "Total"},
    NumberedText{143, "By year"},
    NumberedText{144, "By Month"},
    // Visual style commands
    NumberedText{210, "Windows &2000"},
    NumberedText{211, "Office &XP"},
    NumberedText{212, "&Windows XP"},
    NumberedText{213, "Office 200&3"},
    NumberedText{214, "Visual Studio.NET 200&5"},
    NumberedText{215, "&Blue Style"},
    NumberedText{216, "B&lack Style"},
    NumberedText{217, "&Silver Style"},
    NumberedText{218, "&Aqua Style"},
    NumberedText{252, "Shortcuts"},
    NumberedText{286, "Window Styles"},
    NumberedText{289, "Status Bar"},
    NumberedText{295, "Caption Bar"},
    // Messages
    NumberedText{331, "The conversion is missing"},
    NumberedText{346, "Confirm?"},
    NumberedText{348, "Confirm delete of selected daily input?"},
    // Coded values
    NumberedText{353, "Currency"},
    NumberedText{354, "Stock"},
    NumberedText{355, "Other investment"},
    NumberedText{356, "Cash"},
    NumberedText{357, "Salary"},
    NumberedText{358, "Bank account"},
    NumberedText{359, "Stock bank account"},
    NumberedText{360, "Expense"},
    NumberedText{361, "Calculated"},
    NumberedText{362, "Transaction"},
    NumberedText{363, "Currency exchange"},
    NumberedText{364, "Stock operation"},
    NumberedText{365, "Investment"},
    NumberedText{366, "Single account operation"},
    NumberedText{367, "Initial"},
    NumberedText{368, "Correction Plus"},
    NumberedText{369, "Correction Negative"},
    NumberedText{370, "Earnings"},
    NumberedText{371, "Very low"},
    NumberedText{372, "Low"},
    NumberedText{373, "Medium"},
    NumberedText{374, "High"},
    NumberedText{375, "Very high"},
    NumberedText{376, "Very easy"},
    NumberedText{377, "Easy"},
    NumberedText{378, "medium"},
    NumberedText{379, "Difficult"},
    NumberedText{380, "Very Difficult"},
    NumberedText{381, "Today"},
    NumberedText{382, "Not comp."},
    NumberedText{383, "Project"},
    NumberedText{384, "Function"},
    NumberedText{385, "Task"},
    NumberedText{386, "All"},
    NumberedText{387, "Base currency"},
    // Status bar, web panel and grid headers
    NumberedText{388, "%d of %d pages"},
    NumberedText{389, "Web Files"},
    NumberedText{390, "Open database from the web"},
    NumberedText{391, "Save database to the web"},
    NumberedText{392, "Id"},
    NumberedText{393, "Date"},
    NumberedText{394, "Type"},
    NumberedText{395, "From"},
    NumberedText{396, "To / Oper"},
    NumberedText{397, "Value"},
    NumberedText{398, "Observations"},
    NumberedText{399, "Processing..."},
    NumberedText{400, "Description"},
    NumberedText{401, "Currency"},
    NumberedText{402, "Reference"},
    NumberedText{414, "Help"},
    NumberedText{415, "Information"},
    NumberedText{501, "Select the item from the list. You can change the view type clicking with "
                      "the right mouse button on the right panel."},
    // Data-file commands
    NumberedText{3000, "Creates a new file. The data in the current files doesnt change\nNew data "
                       "file"},
    NumberedText{3001, "Open existing file\nOpen file"},
    NumberedText{3002, "Saves the file in the selected location. Changes will be saved in new "
                       "location\nSave as"},
    NumberedText{3005, "Checks the data file for damage and for records it cannot read or whose "
                       "links lead nowhere\nCheck data file"},
    NumberedText{3006, "Check data file"},
    NumberedText{3010, "Brings back the data file as one of its automatic backups holds it. The "
                       "file as it is now is backed up first\nRestore backup"},
    NumberedText{3011, "Restore backup..."},
    // Exchange panel
    NumberedText{3100, "Exchange"},
    NumberedText{3101, "Reads the lines of a bank's CSV statement into operations between your "
                       "accounts\nImport CSV"},
    NumberedText{3102, "Import CSV..."},
    // Entry list view modes and tray menu
    NumberedText{32772, "&Large Icons"},
    NumberedText{32773, "Small &Icons"},
    NumberedText{32776, "&List"},
    NumberedText{32777, "&Details"},
    NumberedText{32789, "&Restore"},
    NumberedText{32791, "&Exit"},
    // Printing
    NumberedText{57607, "Print the shown document\nPrint"},
    NumberedText{57608, "Print the shown document with the current options\nQuick Print"},
    NumberedText{57609, "Show the pages as they will be printed\nPrint preview"},
    // Print preview tool bar
    NumberedText{58112, "Close Print Preview\n&Close"},
    NumberedText{58113, "Show one page or two pages at a time\n&Two Pages"},
    NumberedText{58114, "Go to the next page\n&Next Page"},
    NumberedText{58115, "Go to the previous page\nPre&v Page"},
    NumberedText{58116, "Print the previewed pages\n&Print"},
    NumberedText{58117, "Enlarge the preview\nZoom &In"},
    NumberedText{58118, "Reduce the preview\nZoom &Out"},
};

// The binary search in LoadText needs this order. If 346 stood before 331, the comparison of those
// neighbours would fail here and stop the build; without the check, the search could miss an entry
// that is in the table and return an empty text for it.
static_assert(std::is_sorted(kTexts.begin(), kTexts.end(),
                             [](auto a, auto b) { return a.number < b.number; }));
// The check above lets equal numbers pass, since neither is less than the other. In a sorted table
// equal numbers are neighbours, so comparing neighbours finds every duplicate, and adjacent_find
// returns the end when there is none. Without this, a second entry numbered 386 would compile but
// never be shown, because the search stops at the first.
static_assert(std::adjacent_find(kTexts.begin(), kTexts.end(), [](auto a, auto b) {
                  return a.number == b.number;
              }) == kTexts.end());

} // namespace

// Returns the stored text whole and leaves the rest to the caller: 3001 gives "Open existing
// file", a line break and "Open file", the ampersands that mark access keys stay in, and 388 comes
// back with both of its %d unfilled.
QString LoadText(int number)
{
    // Finds the first entry whose number is not below the wanted one. The comparison takes an
    // entry and a plain int, in that order, so no dummy entry has to be built for the search.
    const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                     [](const NumberedText &t, int n) { return t.number < n; });
    // A miss also yields a position, so both tests are needed, and in this order. 58119 lies
    // beyond the last entry and gives the end, which must not be dereferenced; 122 lands on 124
    // and is turned down because the numbers differ. A number below 101, even a negative one,
    // lands on the first entry and fails the same way.
    if (it == kTexts.end() || it->number != number)
        return QString();
    // Decodes the literal as UTF-8 whatever the system's locale, and makes a new string on each
    // call.
    return QString::fromUtf8(it->text);
}
