#pragma once

// The toolkit's own texts (the buttons of standard boxes, the context menus of
// text fields, its file dialogs) in Simplified Chinese, from the translations
// installed with the toolkit. Once per process, on the interface thread, once
// the application object exists; where the translations are not installed
// those texts stay in English.
void useToolkitTranslation();
