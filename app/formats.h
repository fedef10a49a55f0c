#pragma once
// The file formats the window reads besides its own documents: XPM for the
// toolbar, PNG for the disclaimer pictures, zip archives for the help books.

// Registers their readers with the toolkit, once for the run; calling it
// again changes nothing.
void enregistre_formats();
