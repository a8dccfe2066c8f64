#include "data/pathmatch.h"

std::optional<QString> PathNameFault(const QString &name)
{
    if (name.contains(u'\\'))
        return QStringLiteral("The description cannot contain \\");
    return std::nullopt;
}

bool PathMatches(const QString &cell, const QString &chosenPath)
{
    if (chosenPath.isEmpty())
        return true;
    if (!cell.startsWith(chosenPath))
        return false;
    return cell.size() == chosenPath.size() || cell.at(chosenPath.size()) == u'\\';
}

PathMatchState NextPathMatchState(PathMatchState state, const QString &chosenPath,
                                  const QString &name, bool first)
{
    const qsizetype length = chosenPath.size();
    const auto agree = [&](QChar c) {
        if (state.diverged || state.agreed > length)
            return;
        const QChar wanted = state.agreed < length ? chosenPath.at(state.agreed) : QChar(u'\\');
        if (c == wanted)
            ++state.agreed;
        else
            state.diverged = true;
    };
    if (!first)
        agree(u'\\');
    for (qsizetype i = 0; i < name.size() && !state.diverged && state.agreed <= length; ++i)
        agree(name.at(i));
    return state;
}

// Short of the chosen path and its "\", the state has taken every character of the path, so
// agreeing on all of the chosen path means the path is that path.
bool PathMatchesState(PathMatchState state, const QString &chosenPath)
{
    return chosenPath.isEmpty() || (!state.diverged && state.agreed >= chosenPath.size());
}
