<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>morvane::app::BrowserEnvironment</name>
    <message>
        <source>缺少对照表（%1）：国家、地区、月份和性别的下拉列表不会被填写</source>
        <translation>Tables missing (%1): country, region, month and gender drop-down lists are not filled</translation>
    </message>
</context>
<context>
    <name>morvane::app::BrowserWindow</name>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>填表  CTRL + D 或者 F2</source>
        <translation>Fill  CTRL + D or F2</translation>
    </message>
    <message>
        <source>填表</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>设置填表关键字</source>
        <translation>Set up the fill keywords</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>更多软件</source>
        <translation>More software</translation>
    </message>
    <message>
        <source>收藏夹</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>阿里巴巴过期信息重发，按esc键停止重发。</source>
        <translation>Re-post expired Alibaba listings; press Esc to stop re-posting.</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>快捷键: CTRL+D选择填表,CTRL+ALT+D,直接用默认值填表</source>
        <translation>Shortcuts: CTRL+D to choose and fill, CTRL+ALT+D to fill at once with the proposals</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>将会打开两个文本文件,分别是对应关键字和对应信息.中文填表状态打开中文对应信息,英文填表状态打开英文对应信息.修改文本内容并保存后有效.</source>
        <translation>Two text files will open: the keywords and the details. In Chinese filling the Chinese details open, in English filling the English details. A change takes effect once the file is saved.</translation>
    </message>
    <message>
        <source>直接填表</source>
        <translation>Fill at once</translation>
    </message>
    <message>
        <source>直接填表并提交</source>
        <translation>Fill at once and submit</translation>
    </message>
    <message>
        <source>没有找到可以打开文本文件的程序，这些文件没有打开：
%1
它们在文件夹 %2 里，请用文本编辑器打开并修改</source>
        <translation>No program was found to open text files, so these files were not opened:
%1
They are in the folder %2; open and edit them with a text editor</translation>
    </message>
    <message>
        <source>“%1”不是网址：网址中间不能有空格。请输入像 www.example.com 这样的网址</source>
        <translation>“%1” is not a web address: an address cannot have blanks in it. Type an address such as www.example.com</translation>
    </message>
    <message>
        <source>无法确认网站 %1 的身份，网页没有打开</source>
        <translation>The identity of the site %1 could not be checked; the page was not opened</translation>
    </message>
    <message>
        <source>无法确认网站 %1 的身份：%2。
为了保护您的信息，这个网页没有打开。按“后退”可以回到前一页</source>
        <translation>The identity of the site %1 could not be checked: %2.
To protect your information this page was not opened. Press “Back” to return to the previous page</translation>
    </message>
    <message>
        <source>当前英文填表，内容取自 %1。点击切换到中文填表</source>
        <translation>Filling in English from %1; click to fill in Chinese</translation>
    </message>
    <message>
        <source>当前中文填表，内容取自 %1。点击切换到英文填表</source>
        <translation>Filling in Chinese from %1; click to fill in English</translation>
    </message>
    <message>
        <source>没有打开网址 %1：含有“3721”的网址一律不打开</source>
        <translation>Did not open %1: addresses containing “3721” are never opened</translation>
    </message>
    <message>
        <source>撤销填表：恢复填表以前的内容  CTRL + ALT + Z</source>
        <translation>Undo fill: put back what the fields held before  CTRL + ALT + Z</translation>
    </message>
    <message>
        <source>撤销填表</source>
        <translation>Undo fill</translation>
    </message>
</context>
<context>
    <name>morvane::app::CommandLine</name>
    <message>
        <source>参数太多：只能给一个网址</source>
        <translation>too many arguments: give only one address</translation>
    </message>
    <message>
        <source>网址是空的</source>
        <translation>the address is empty</translation>
    </message>
    <message>
        <source>不认识的选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>无法识别的网址：%1</source>
        <translation>address not understood: %1</translation>
    </message>
    <message>
        <source>用法：%1 [网址]
在主页上启动 Morvane 填表浏览器，或者打开网址（网页地址或本地文件）。
      %1 --version
</source>
        <translation>Usage: %1 [URL]
Starts the Morvane form-filling browser on its home page, or on URL (a web address or a local file).
       %1 --version
</translation>
    </message>
</context>
<context>
    <name>morvane::app::FindBar</name>
    <message>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>morvane::app::main</name>
    <message>
        <source>Morvane 需要图形界面，但是找不到显示器（没有设置 DISPLAY 或 WAYLAND_DISPLAY）。请在桌面会话中启动，或者用 xvfb-run 启动。
</source>
        <translation>Morvane needs a graphical display, but none was found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start it in a desktop session, or with xvfb-run.
</translation>
    </message>
    <message>
        <source>Morvane 不能以 root 身份运行：以 root 身份运行时网页引擎的安全沙箱无法启动。请以普通用户身份启动；一定要以 root 身份运行时，请自行设置环境变量 QTWEBENGINE_DISABLE_SANDBOX=1 关闭沙箱（风险自负）</source>
        <translation>Morvane cannot run as root: as root the page engine cannot start its security sandbox. Start it as an ordinary user; if it really must run as root, turn the sandbox off yourself by setting the environment variable QTWEBENGINE_DISABLE_SANDBOX=1 (at your own risk)</translation>
    </message>
    <message>
        <source>无法准备数据文件夹：%1</source>
        <translation>Cannot prepare the data folder: %1</translation>
    </message>
    <message>
        <source>沙箱已关闭：以 root 身份运行</source>
        <translation>Sandbox off: running as root</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>morvane::favourites::FavouritesWindow</name>
    <message>
        <source>收藏</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>访问</source>
        <translation>Visit</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FieldGroups</name>
    <message>
        <source>电话号码“%1”分成几段填写</source>
        <translation>The telephone number “%1” is filled in parts</translation>
    </message>
    <message>
        <source>日期“%1”分成几段填写</source>
        <translation>The date “%1” is filled in parts</translation>
    </message>
    <message>
        <source>电话号码“%1”放不进这几个框：这个框不填</source>
        <translation>The telephone number “%1” does not fit these boxes: this box is left empty</translation>
    </message>
    <message>
        <source>旁边的字段填姓：这里填名</source>
        <translation>The field beside takes the surname: this one takes the given name</translation>
    </message>
    <message>
        <source>日期按网页要求的格式写成“%1”</source>
        <translation>The date is written as the page asks: “%1”</translation>
    </message>
    <message>
        <source>旁边的字段填名：这里填姓</source>
        <translation>The field beside takes the given name: this one takes the surname</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FieldRowModel</name>
    <message>
        <source>网页上的这个字段已经填写了这些内容：选择或输入填充内容之后才会改写</source>
        <translation>This field on the page is already filled in with this content: it is written over only once you choose or type a content</translation>
    </message>
    <message>
        <source>项目名</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>值名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>填充内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>表单信息</source>
        <translation>Form information</translation>
    </message>
    <message>
        <source>表单以外序号为 %1 的字段：在页面本身、阴影树或同一网站的框架里，不属于任何表单</source>
        <translation>Field %1 outside the forms: in the page itself, a shadow root or a frame of the same site, in no form</translation>
    </message>
    <message>
        <source>表单 %1 中序号为 %2 的元素</source>
        <translation>Element %2 of form %1</translation>
    </message>
    <message>
        <source>这个字段小得看不见</source>
        <translation>This field is too small to be seen</translation>
    </message>
    <message>
        <source>这个字段被裁掉了，页面上看不到</source>
        <translation>This field is clipped away and cannot be seen on the page</translation>
    </message>
    <message>
        <source>这个字段几乎完全透明</source>
        <translation>This field is almost fully transparent</translation>
    </message>
    <message>
        <source>这个字段在页面上滚动不到的地方</source>
        <translation>This field lies where the page cannot be scrolled to</translation>
    </message>
    <message>
        <source>这个字段被别的元素盖住</source>
        <translation>This field is covered by another element</translation>
    </message>
    <message>
        <source>来不及检查页面上能否看到这个字段</source>
        <translation>There was no time to check whether this field can be seen on the page</translation>
    </message>
    <message>
        <source>页面上看不到这个字段</source>
        <translation>This field cannot be seen on the page</translation>
    </message>
    <message>
        <source>%1：选择或输入填充内容之后才会填写</source>
        <translation>%1: it is filled only once you choose or type a content</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FillDialog</name>
    <message>
        <source>填表</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>快捷键 Ctrl + Enter</source>
        <translation>Shortcut Ctrl + Enter</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>复制名称</source>
        <translation>Copy names</translation>
    </message>
    <message>
        <source>填表并提交</source>
        <translation>Fill and submit</translation>
    </message>
    <message>
        <source>表单号:</source>
        <translation>Form number:</translation>
    </message>
    <message>
        <source>保存新关键字</source>
        <translation>Save new keywords</translation>
    </message>
    <message>
        <source>把新的关键字保存到关键字列表</source>
        <translation>Save the new keywords to the keyword list</translation>
    </message>
    <message numerus="yes">
        <source>页面上有 %n 个其他网站的框架，其中的字段无法读取，没有列出</source>
        <translation>
            <numerusform>The page has %n frame of another site whose fields cannot be read; they are not listed</numerusform>
            <numerusform>The page has %n frames of other sites whose fields cannot be read; they are not listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已保存：学会了 %n 个字段名</source>
        <translation>
            <numerusform>Saved: learned %n field name</numerusform>
            <numerusform>Saved: learned %n field names</numerusform>
        </translation>
    </message>
    <message>
        <source>请选择关键字</source>
        <translation>Choose a keyword</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FillSummary</name>
    <message>
        <source>已填写 %1 个字段</source>
        <translation>Fields filled: %1</translation>
    </message>
    <message>
        <source>%1 个已由你输入</source>
        <translation>%1 typed by you</translation>
    </message>
    <message>
        <source>%1 个下拉列表没有相符的选项</source>
        <translation>%1 with no matching option in the drop-down list</translation>
    </message>
    <message>
        <source>%1 个内容超过字段的长度</source>
        <translation>%1 longer than the field allows</translation>
    </message>
    <message>
        <source>%1 个页面上看不见</source>
        <translation>%1 not visible on the page</translation>
    </message>
    <message>
        <source>%1 个因页面已经改变</source>
        <translation>%1 because the page has changed</translation>
    </message>
    <message>
        <source>%1 个没有内容</source>
        <translation>%1 without content</translation>
    </message>
    <message>
        <source>；未填写：</source>
        <translation>; not filled: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。页面字段太多，有些字段来不及检查，没有填写</source>
        <translation>. The page has too many fields: some could not be checked in time and were not filled</translation>
    </message>
    <message>
        <source>。%1 个其他网站的框架无法读取</source>
        <translation>. Frames of other sites that cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 个内容不是日期框能接受的日期</source>
        <translation>%1 not a date the date box takes</translation>
    </message>
    <message>
        <source>%1 个来不及检查页面上能否看到</source>
        <translation>%1 not checked in time for whether they can be seen</translation>
    </message>
    <message>
        <source>%1 个因页面没有在限定时间内完成填表</source>
        <translation>%1 because the page did not finish the fill in time</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FillUndo</name>
    <message>
        <source>没有可以撤销的填表：这个网页还没有填过表，或者已经撤销了</source>
        <translation>No fill to undo: this page has not been filled, or its fills are undone</translation>
    </message>
    <message>
        <source>已撤销填表：恢复了 %1 个字段</source>
        <translation>Fill undone: %1 fields put back</translation>
    </message>
    <message>
        <source>；%1 个字段在填表后改动过，没有恢复</source>
        <translation>; %1 changed since the fill, left as they are</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FormAccess</name>
    <message>
        <source>没有名称</source>
        <translation>has no name</translation>
    </message>
    <message>
        <source>名为“%1”</source>
        <translation>is named “%1”</translation>
    </message>
    <message>
        <source>第 %1 行：当前页面上没有序号为 %2 的表单（定位 %3）</source>
        <translation>Row %1: the current page has no form number %2 (locator %3)</translation>
    </message>
    <message>
        <source>第 %1 行：表单 %2 中没有序号为 %3 的元素（定位 %4）</source>
        <translation>Row %1: form %2 has no element number %3 (locator %4)</translation>
    </message>
    <message>
        <source>第 %1 行：页面已经改变：表单 %2 中序号为 %3 的元素现在%4，而本行的字段%5（定位 %6）</source>
        <translation>Row %1: the page has changed: element %3 of form %2 now %4, while the field of this row %5 (locator %6)</translation>
    </message>
    <message>
        <source>第 %1 行：页面已经改变：读取页面之后，页面已经换成了另一个文档</source>
        <translation>Row %1: the page has changed: since it was read, it has been replaced by another document</translation>
    </message>
    <message>
        <source>第 %1 行：页面没有在限定时间内完成填表，从这一行起都没有填写</source>
        <translation>Row %1: the page did not finish the fill in time; nothing from this row on was filled</translation>
    </message>
    <message>
        <source>第 %1 行：下拉列表中没有与“%2”相符的选项，列表保持原样（定位 %3）</source>
        <translation>Row %1: the drop-down list has no option matching “%2”; the list is left as it was (locator %3)</translation>
    </message>
    <message>
        <source>第 %1 行：网页上的这个字段已经填写，保持原样（定位 %2）</source>
        <translation>Row %1: this field on the page is already filled in and is left as it was (locator %2)</translation>
    </message>
    <message>
        <source>第 %1 行：内容超过了字段能容纳的长度，保持原样（定位 %2）</source>
        <translation>Row %1: the content is longer than the field can hold; the field is left as it was (locator %2)</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>第 %1 行：定位“%2”不是“表单序号,元素序号”的形式</source>
        <translation>Row %1: the locator “%2” is not of the form “form number,element number”</translation>
    </message>
    <message>
        <source>填表失败：%1</source>
        <translation>The fill failed: %1</translation>
    </message>
    <message>
        <source>第 %1 行：当前页面的表单以外没有序号为 %2 的字段（定位 %3）</source>
        <translation>Row %1: the current page has no field %2 outside its forms (locator %3)</translation>
    </message>
    <message>
        <source>表单以外</source>
        <translation>Outside forms</translation>
    </message>
    <message>
        <source>第 %1 行：日期框不接受“%2”这个内容，保持原样（定位 %3）</source>
        <translation>Row %1: the date box does not take “%2”; it was left as it was (locator %3)</translation>
    </message>
    <message>
        <source>第 %1 行：页面已经改变：下拉列表的选项不再是读取页面时的选项，列表保持原样（定位 %2）</source>
        <translation>Row %1: the page has changed: the option of the drop-down list is no longer the one the page had when it was read; the list is left as it was (locator %2)</translation>
    </message>
</context>
<context>
    <name>morvane::fill::FormFill</name>
    <message>
        <source>浏览器窗口已经关闭</source>
        <translation>The browser window has been closed</translation>
    </message>
    <message>
        <source>网页上的这个字段已经填写：在这里选择内容之后才会改写</source>
        <translation>This field on the page is already filled in: it is written over only once you choose a content here</translation>
    </message>
    <message>
        <source>；此页面没有可以提交的表单，没有提交</source>
        <translation>; this page has no form to submit, nothing was submitted</translation>
    </message>
    <message>
        <source>；已提交表单</source>
        <translation>; the form was submitted</translation>
    </message>
    <message>
        <source>；页面没有接受提交：有字段没有通过页面的检查，请看页面上的提示</source>
        <translation>; the page did not accept the submission: some fields did not pass the page&apos;s checks, see the hints on the page</translation>
    </message>
    <message>
        <source>当前页面上没有序号为 %1 的表单</source>
        <translation>The current page has no form number %1</translation>
    </message>
    <message>
        <source>；表单以外的字段不属于任何表单，没有提交</source>
        <translation>; the fields outside the forms belong to no form, nothing was submitted</translation>
    </message>
</context>
<context>
    <name>morvane::fill::ProposalNote</name>
    <message>
        <source>由名称“%1”找到</source>
        <translation>Found by the name “%1”</translation>
    </message>
    <message>
        <source>由自动填写属性“%1”找到</source>
        <translation>Found by the autocomplete attribute “%1”</translation>
    </message>
    <message>
        <source>由 id“%1”找到</source>
        <translation>Found by the id “%1”</translation>
    </message>
    <message>
        <source>由词“%1”找到</source>
        <translation>Found by the word “%1”</translation>
    </message>
    <message>
        <source>由标签“%1”找到</source>
        <translation>Found by the label “%1”</translation>
    </message>
</context>
<context>
    <name>morvane::page::CertificateRefusal</name>
    <message>
        <source>网站出示的证书属于另一个网站</source>
        <translation>the certificate the site showed belongs to another site</translation>
    </message>
    <message>
        <source>网站的证书已经过期或者还没有生效（也请检查电脑的日期和时间）</source>
        <translation>the site’s certificate has expired or is not valid yet (please also check the computer’s date and time)</translation>
    </message>
    <message>
        <source>网站的证书不是由可信的机构签发的（可能是网站自己签发的）</source>
        <translation>the site’s certificate was not issued by a trusted authority (the site may have issued it itself)</translation>
    </message>
    <message>
        <source>网站的证书已经被签发机构吊销</source>
        <translation>the site’s certificate has been revoked by its issuer</translation>
    </message>
    <message>
        <source>网站的证书使用了不安全的加密方式</source>
        <translation>the site’s certificate uses insecure cryptography</translation>
    </message>
    <message>
        <source>网站的证书无效</source>
        <translation>the site’s certificate is not valid</translation>
    </message>
</context>
<context>
    <name>morvane::page::DownloadPolicy</name>
    <message>
        <source>已阻止网页自行开始的下载</source>
        <translation>Blocked a download the page started by itself</translation>
    </message>
    <message>
        <source>下载失败：没有可以保存下载的文件夹</source>
        <translation>Download failed: there is no folder to save downloads in</translation>
    </message>
    <message>
        <source>已下载到 %1</source>
        <translation>Downloaded to %1</translation>
    </message>
    <message>
        <source>下载失败：%1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>正在下载到 %1</source>
        <translation>Downloading to %1</translation>
    </message>
</context>
<context>
    <name>morvane::page::PageScriptRunner</name>
    <message>
        <source>页面没有响应</source>
        <translation>The page does not respond</translation>
    </message>
    <message>
        <source>页面已经关闭</source>
        <translation>The page has been closed</translation>
    </message>
    <message>
        <source>页面正在切换，现在不能读写页面</source>
        <translation>The page is changing; it cannot be read or written now</translation>
    </message>
    <message>
        <source>页面脚本 %1 缺失</source>
        <translation>The page script %1 is missing</translation>
    </message>
</context>
<context>
    <name>morvane::page::UnreadableAnswer</name>
    <message>
        <source>页面返回的结果无法识别</source>
        <translation>The page gave an answer that cannot be read</translation>
    </message>
</context>
<context>
    <name>morvane::page::WebEnginePageEngine</name>
    <message>
        <source>页面没有返回结果</source>
        <translation>The page gave no answer</translation>
    </message>
    <message>
        <source>已阻止弹出窗口</source>
        <translation>Pop-up window blocked</translation>
    </message>
    <message>
        <source>页面已经关闭</source>
        <translation>The page has been closed</translation>
    </message>
    <message>
        <source>没有可以后退的页面</source>
        <translation>There is no page to go back to</translation>
    </message>
    <message>
        <source>没有可以前进的页面</source>
        <translation>There is no page to go forward to</translation>
    </message>
</context>
<context>
    <name>morvane::profileqt::ErrorMessage</name>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>the link points to a file that does not exist</translation>
    </message>
    <message>
        <source>链接绕成了一个圈</source>
        <translation>the link leads round in a loop</translation>
    </message>
    <message>
        <source>无法沿着链接找到文件</source>
        <translation>the link cannot be followed</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>无法打开文件 %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>无法创建文件 %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>写入文件 %1 时出错</source>
        <translation>Cannot write file %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create folder %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>morvane::profiletool::FieldDescriptions</name>
    <message>
        <source>%1不是有效的 JSON：%2</source>
        <translation>%1 is not valid JSON: %2</translation>
    </message>
    <message>
        <source>字段说明</source>
        <translation>the field descriptions</translation>
    </message>
    <message>
        <source>字段说明的第 %1 项</source>
        <translation>item %1 of the field descriptions</translation>
    </message>
    <message>
        <source>字段说明的第 %1 行</source>
        <translation>line %1 of the field descriptions</translation>
    </message>
    <message>
        <source>%1的“%2”不是文本</source>
        <translation>%1: &quot;%2&quot; is not text</translation>
    </message>
    <message>
        <source>%1不是 JSON 对象</source>
        <translation>%1 is not a JSON object</translation>
    </message>
</context>
<context>
    <name>morvane::profiletool::ProfileCheck</name>
    <message>
        <source>文件是 %1 编码的（带字节顺序标记）：程序按 %1 读取，保存时也按 %1 写回；只认 UTF-8 的程序和工具会读错它，可以把它另存为 UTF-8</source>
        <translation>the file is encoded in %1 (with a byte order mark): the program reads it as %1 and writes it back as %1; programs and tools that know only UTF-8 misread it, so you may save it as UTF-8</translation>
    </message>
    <message>
        <source>文件是 %1 编码的（没有字节顺序标记，按内容判断）：程序按 %1 读取，保存时也按 %1 写回；只认 UTF-8 的程序和工具会读错它，可以把它另存为 UTF-8</source>
        <translation>the file is encoded in %1 (without a byte order mark, told by its content): the program reads it as %1 and writes it back as %1; programs and tools that know only UTF-8 misread it, so you may save it as UTF-8</translation>
    </message>
    <message>
        <source>这一行有空字符（NUL 字节）：程序只读到它前面的%1为止，同一行空字符后面的内容不会被用到（保存时原样保留）；请用文本编辑器删掉这个空字符</source>
        <translation>this line holds a NUL character: the program reads only %1 before it, and what follows it on the line is never used (a save keeps it as it is); remove the NUL character with a text editor</translation>
    </message>
    <message>
        <source>空值的%1挡住了第 %2 行的同名条目：按名称查找时停在这一行，得到的是“没有内容”</source>
        <translation>the empty %1 hides the entry of the same name on line %2: a lookup by name stops at this line and gets &quot;no content&quot;</translation>
    </message>
    <message>
        <source>名称%1在第 %2 行已经出现过，按名称查找总是先找到那一行，这一行永远不会被用到</source>
        <translation>the name %1 is on line %2 already: a lookup by name always finds that line first, so this line is never used</translation>
    </message>
    <message>
        <source>关键字%1在 %2 和 %3 中都没有内容</source>
        <translation>the keyword %1 has no content in %2 or in %3</translation>
    </message>
    <message>
        <source>这一行用了全角的“＝”，程序只认半角的“=”：%1的名称不是想要的那个</source>
        <translation>this line uses the full-width &quot;＝&quot;, and the program knows only &quot;=&quot;: the name of %1 is not the one meant</translation>
    </message>
    <message>
        <source>这一行没有“=”，只有冒号：%1没有名称，永远不会被用到；名称和内容之间要用“=”</source>
        <translation>this line has a colon but no &quot;=&quot;: %1 has no name and is never used; put &quot;=&quot; between name and content</translation>
    </message>
    <message>
        <source>名称%1以空格结尾，“=”前后的空格也算在名称和内容里，网页上的字段名永远对不上这一行</source>
        <translation>the name %1 ends in a blank; blanks around &quot;=&quot; count as part of the name and the content, so no field name of a page ever matches this line</translation>
    </message>
    <message>
        <source>名称%1以空格结尾，“=”前后的空格也算在名称和内容里，关键字永远对不上这一行</source>
        <translation>the name %1 ends in a blank; blanks around &quot;=&quot; count as part of the name and the content, so no keyword ever matches this line</translation>
    </message>
    <message>
        <source>关键字%1前后有空格，信息文件里找不到这样的关键字；逗号和关键字之间不要留空格</source>
        <translation>the keyword %1 has blanks around it, and the information files hold no such keyword; leave no blank between the comma and the keyword</translation>
    </message>
    <message>
        <source>关键字%1以数字结尾，又不是某个已有关键字的 1 到 %2 号备选内容，所以不会出现在关键字选择列表中；基本关键字的名称不要以数字结尾</source>
        <translation>the keyword %1 ends in a digit but is no alternative 1 to %2 of a keyword there is, so the keyword choices never list it; a base keyword&apos;s name should not end in a digit</translation>
    </message>
    <message>
        <source>备选内容%1排在空缺之后：%2没有内容，备选内容只列到那里为止，这一行永远不会被列出</source>
        <translation>the alternative %1 comes after a gap: %2 has no content, the alternatives are listed only up to there, and this line is never listed</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>morvane::profiletool::ProfileTool</name>
    <message>
        <source>用法：
  morvane-profile match [--folder 文件夹] [--english] [--json] [--] 字段名...
      按填表时的查找规则，为每个字段名找出标签、关键字和内容。
      每个字段名输出一行：字段名&lt;TAB&gt;标签&lt;TAB&gt;关键字&lt;TAB&gt;内容，
      找不到时为：字段名&lt;TAB&gt;(no entry)
  morvane-profile propose [--folder 文件夹] [--english] [--json] [文件|-]
      按填表时的建议规则，为每个字段给出标签、关键字、内容和依据：先查字段名，
      找不到时再看 autocomplete 属性、名字和 id 里的单词、id，最后看标签文字。
      字段说明从文件（省略或为“-”时从标准输入）读取：一个 JSON 数组，或每行一个
      JSON 对象，成员 name、id、type、autocomplete、label、placeholder、form 都可以
      省略；form 相同的字段当作同一个表单里的字段一起看。
      每个字段输出一行：字段名&lt;TAB&gt;标签&lt;TAB&gt;关键字&lt;TAB&gt;内容&lt;TAB&gt;依据&lt;TAB&gt;查找的文字，
      依据为 name、autocomplete、id、words 或 label；找不到时为：字段名&lt;TAB&gt;(no entry)
  morvane-profile keywords [--folder 文件夹] [--english] [--json]
      列出信息文件的关键字选择列表，每行一项。
  morvane-profile choices [--folder 文件夹] [--english] [--json] [--] 关键字 [当前内容]
      列出一个关键字的内容选择：先是当前内容（默认为空），然后是编号备选内容。
  morvane-profile check [--folder 文件夹]
      检查 key.txt、info.txt 和 infoen.txt，列出有问题的行（文件:行号: 说明）。
      退出状态：0 没有发现问题，1 发现了问题，2 出错（例如文件无法读取）。

选项：
  --folder 文件夹  读取这个文件夹里的文件（默认：程序的数据文件夹）
  --english        使用英文信息文件 infoen.txt（默认：中文信息文件 info.txt）
  --json           以 JSON 格式输出
  --               后面的参数都不当作选项（字段名可以以“-”开头）
  --help           显示这段说明
  --version        显示版本

这个工具只读取这些文件，从不修改它们。
安装的程序第一次使用时，先把样例档案复制到数据文件夹 ~/.local/share/Morvane。
</source>
        <translation>Usage:
  morvane-profile match [--folder FOLDER] [--english] [--json] [--] FIELD-NAME...
      Finds the label, keyword and content of each field name by the rules of the fill.
      One line for each field name: NAME&lt;TAB&gt;LABEL&lt;TAB&gt;KEYWORD&lt;TAB&gt;CONTENT,
      or when nothing is found: NAME&lt;TAB&gt;(no entry)
  morvane-profile propose [--folder FOLDER] [--english] [--json] [FILE|-]
      Gives each field a label, keyword, content and source by the rules of the proposal: the
      field name first, then the autocomplete attribute, the words of the name and id, the id,
      and last the label text. The fields are read from FILE (standard input when it is left
      out or &quot;-&quot;): a JSON array, or one JSON object a line, whose members name, id, type,
      autocomplete, label, placeholder and form may each be left out; fields of the same form
      are looked at together.
      One line for each field: NAME&lt;TAB&gt;LABEL&lt;TAB&gt;KEYWORD&lt;TAB&gt;CONTENT&lt;TAB&gt;SOURCE&lt;TAB&gt;TEXT FOUND,
      SOURCE being name, autocomplete, id, words or label; or: NAME&lt;TAB&gt;(no entry)
  morvane-profile keywords [--folder FOLDER] [--english] [--json]
      Lists the keyword choices of the information file, one a line.
  morvane-profile choices [--folder FOLDER] [--english] [--json] [--] KEYWORD [CURRENT]
      Lists the content choices of a keyword: the current content (empty by default), then the
      numbered alternatives.
  morvane-profile check [--folder FOLDER]
      Checks key.txt, info.txt and infoen.txt and lists the lines with problems
      (FILE:LINE: explanation).
      Exit status: 0 no problem found, 1 problems found, 2 error (a file cannot be read, say).

Options:
  --folder FOLDER  read the files in this folder (default: the program&apos;s data folder)
  --english        use the English information file infoen.txt (default: the Chinese info.txt)
  --json           write JSON
  --               take no later argument for an option (field names may begin with &quot;-&quot;)
  --help           show this text
  --version        show the version

This tool only reads the files and never changes them.
An installed program first copies the sample profile into the data folder
~/.local/share/Morvane when it is used the first time.
</translation>
    </message>
    <message>
        <source>用“%1 --help”查看用法。
</source>
        <translation>Try &quot;%1 --help&quot; for the usage.
</translation>
    </message>
    <message>
        <source>选项 --folder 后面缺少文件夹</source>
        <translation>the option --folder needs a folder</translation>
    </message>
    <message>
        <source>选项 --folder 的文件夹不能为空</source>
        <translation>the folder of the option --folder cannot be empty</translation>
    </message>
    <message>
        <source>未知的选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>缺少子命令（match、propose、keywords、choices 或 check）</source>
        <translation>a command is missing (match, propose, keywords, choices or check)</translation>
    </message>
    <message>
        <source>match 需要至少一个字段名</source>
        <translation>match needs at least one field name</translation>
    </message>
    <message>
        <source>propose 最多接受一个文件，多出了：%1</source>
        <translation>propose takes one file at most, and this is one more: %1</translation>
    </message>
    <message>
        <source>keywords 不接受参数：%1</source>
        <translation>keywords takes no arguments: %1</translation>
    </message>
    <message>
        <source>choices 需要一个关键字</source>
        <translation>choices needs a keyword</translation>
    </message>
    <message>
        <source>choices 最多接受关键字和当前内容两个参数，多出了：%1</source>
        <translation>choices takes two arguments at most, a keyword and the current content, and this is one more: %1</translation>
    </message>
    <message>
        <source>check 不接受参数：%1</source>
        <translation>check takes no arguments: %1</translation>
    </message>
    <message>
        <source>check 总是检查两个信息文件，不接受 --english</source>
        <translation>check always checks both information files and takes no --english</translation>
    </message>
    <message>
        <source>check 不支持 --json</source>
        <translation>check has no --json</translation>
    </message>
    <message>
        <source>未知的子命令：%1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>找不到程序的数据文件夹，请用 --folder 指定文件夹</source>
        <translation>the program&apos;s data folder cannot be found: give a folder with --folder</translation>
    </message>
    <message>
        <source>无法读取标准输入</source>
        <translation>cannot read standard input</translation>
    </message>
    <message>
        <source>检查了 %1 中的 %2、%3 和 %4：没有发现问题。
</source>
        <translation>Checked %2, %3 and %4 in %1: no problem found.
</translation>
    </message>
    <message>
        <source>发现 %1 处问题。
</source>
        <translation>%1 problems found.
</translation>
    </message>
</context>
<context>
    <name>morvane::repost::RepostMessage</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>morvane::repost::RepostRun</name>
    <message>
        <source>页面在 60 秒内没有打开，重发已经停止。可能网络错误，请稍后再次重发</source>
        <translation>The page did not open within 60 seconds, so re-posting has stopped. There may be a network error; please re-post again later</translation>
    </message>
    <message>
        <source>已重发%1个</source>
        <translation>Re-posted: %1</translation>
    </message>
    <message>
        <source>重发完毕。可能网络错误，如果信息重发没有完成，请点击页面内的返回按钮，然后请再次重发。</source>
        <translation>Re-posting finished. There may have been a network error: if not every listing was re-posted, click the back button in the page, then re-post again.</translation>
    </message>
    <message>
        <source>重发已经被中止。</source>
        <translation>Re-posting was stopped.</translation>
    </message>
</context>
<context>
    <name>morvane::ui::ErrorBox</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
