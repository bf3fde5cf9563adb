#pragma once

class FFeedbackContext;

// The feedback context of class-default construction: it gathers the
// warnings and errors made while the class default objects are made.
FFeedbackContext& GetClassDefaultFeedback();

// Once the start-up pass has made the class default objects: everything the
// context gathered, in one report, "Default Property warnings and errors:"
// and then each text on its own line; nothing when it gathered nothing. What
// it showed is not shown again. The engine has no message boxes and runs
// unattended, so the report goes to the log.
void ShowClassDefaultWarningsAndErrors();
