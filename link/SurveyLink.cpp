// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "link/SurveyLink.h"

#include "common/Trim.h"

std::optional<std::string> SizeTextForIndex(int index)
{
    // The check is done in int so that a negative index, such as a list with nothing chosen, gives
    // none instead of wrapping to a huge size_t.
    if (index < 0 || index >= static_cast<int>(FieldsOfView.size()))
        return std::nullopt;
    // For example, index 5 gives "60" and index 6 gives "75".
    return FieldsOfView[static_cast<std::size_t>(index)].Size;
}

std::string BuildLink(const LinkInputs& in)
{
    std::string url = "http://";
    url += SurveyHost;
    url += "/cgi-bin/dss_search?v=";
    url += in.Survey;
    url += "&r=";
    // Only the six coordinate parts are trimmed. Survey, sign and size go in exactly as held.
    url += TrimmedView(in.RaHours);
    url += "%20";
    url += TrimmedView(in.RaMinutes);
    url += "m+%2000";
    url += TrimmedView(in.RaSeconds);
    url += "&d=";
    url += in.Sign;
    url += "%20";
    url += TrimmedView(in.DecDegrees);
    // The degree sign is the raw byte B0, not percent-escaped.
    url += "\xB0%20";
    url += TrimmedView(in.DecMinutes);
    url += "'";
    url += "%20";
    url += TrimmedView(in.DecSeconds);
    url += "\"&e=J2000&h=";
    // The field is square, so the same size text serves as both height and width.
    url += in.Size;
    url += "&w=";
    url += in.Size;
    url += "&f=gif&c=none&fov=NONE&v3=";
    return url;
}
