# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright
project = "Fenwright Teas"
copyright = "2026, Fenwright"
templates_path = ["_templates"]
exclude_patterns = ["_build"]
# Lines that end as the next one does are the README's settings, which the test leaves out to build
# with the generator's defaults. The sources are otherwise published beside the pages as text.
html_copy_source = False  # the README's setting
