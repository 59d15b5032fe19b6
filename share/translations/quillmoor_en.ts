<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quillmoor::SiteWindow</name>
    <message numerus="yes">
        <source>Rewrite %n page(s) in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</source>
        <translation>
            <numerusform>Rewrite %n page in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</numerusform>
            <numerusform>Rewrite %n pages in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n page(s); the pages not yet reached are as they were.</source>
        <translation>
            <numerusform>Stopped after %n page; the pages not yet reached are as they were.</numerusform>
            <numerusform>Stopped after %n pages; the pages not yet reached are as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A scramble rewrites %n page(s).</source>
        <translation>
            <numerusform>A scramble rewrites %n page.</numerusform>
            <numerusform>A scramble rewrites %n pages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) would stay as they are: see why in the table.</source>
        <translation>
            <numerusform>%n address would stay as it is: see why in the table.</numerusform>
            <numerusform>%n addresses would stay as they are: see why in the table.</numerusform>
        </translation>
    </message>
</context>
</TS>
