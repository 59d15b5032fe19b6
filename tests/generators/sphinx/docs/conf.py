# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Fenwright
project = "Fenwright Teas"
copyright = "2026, Fenwright"
templates_path = ["_templates"]
exclude_patterns = ["_build"]
# The sources would otherwise be published beside the pages, addresses and all, as text.
html_copy_source = False
