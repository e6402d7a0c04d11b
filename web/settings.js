// Run before the program, beside page.js: a school's settings.json beside the page, which the
// page's loader asks for with the page (Module.settingsFile), as the lines of a settings file
// ({"counts": "2-5", "lock": true} as "counts = 2-5" and "lock = true") in
// Module.settingsLines; null where the server has none (its empty answer, or a 404) or cannot
// be reached. A file that is not a JSON object is one line that says so.
Module.settingsRead = Module.settingsFile.then(async response => {
    const text = response.ok && response.status !== 204 ? await response.text() : null;
    if (text === null)
        return null;
    try {
        const settings = JSON.parse(text);
        if (settings && typeof settings === "object" && !Array.isArray(settings))
            return Object.entries(settings).map(([key, value]) => key + " = " + value).join("\n");
    } catch (error) {
    }
    return "settings.json is not a JSON object";
}, () => null).then(lines => Module.settingsLines = lines);
