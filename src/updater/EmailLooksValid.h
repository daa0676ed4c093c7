#pragma once
// Whether a typed e-mail address is plausible enough to send: it exists, has
// at least 5 characters, holds an "@", and a "." somewhere from that "@" on.

bool EmailLooksValid(const char* text);
