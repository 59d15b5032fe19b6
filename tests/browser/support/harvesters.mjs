// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Programs that collect addresses from pages, as other people maintain them: one plain pattern
// matcher, and one that normalises its input first (URL-decoding, "[at]" and spaced-out forms).
import { extractEmail } from 'extract-email-address';
import getEmails from 'get-emails';

export const Harvesters = {
  'get-emails': (text) => [...getEmails(text)],
  'extract-email-address': (text) => extractEmail(text).map((match) => match.email),
};
