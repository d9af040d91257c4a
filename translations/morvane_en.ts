<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <source>当前中文,点击切换到英文填表状态</source>
        <translation>Currently Chinese; click to switch to English filling</translation>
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
        <source>当前英文填表,点击切换到中文</source>
        <translation>Filling in English; click to switch to Chinese</translation>
    </message>
    <message>
        <source>当前中文填表,点击切换到英文</source>
        <translation>Filling in Chinese; click to switch to English</translation>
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
    <message>
        <source>页面返回的结果无法识别</source>
        <translation>The page gave an answer that cannot be read</translation>
    </message>
</context>
<context>
    <name>morvane::page::ScriptAnswers</name>
    <message>
        <source>页面返回的结果无法识别：%1不是对象</source>
        <translation>The page gave an answer that cannot be read: %1 is not an object</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>真假值</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：%1缺少成员 %2</source>
        <translation>The page gave an answer that cannot be read: %1 lacks the member %2</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：%1的成员 %2 不是%3</source>
        <translation>The page gave an answer that cannot be read: the member %2 of %1 is not %3</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：字段的成员 %1 不是每个字段一项</source>
        <translation>The page gave an answer that cannot be read: the member %1 of the fields does not have one entry for each field</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：扫描到的第 %1 个字段的成员 %2 不是%3</source>
        <translation>The page gave an answer that cannot be read: the member %2 of scanned field %1 is not %3</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：填表结果的成员 %1 超出了所写的值</source>
        <translation>The page gave an answer that cannot be read: the member %1 of the fill result lies beyond the values written</translation>
    </message>
    <message>
        <source>扫描结果</source>
        <translation>the scan result</translation>
    </message>
    <message>
        <source>扫描到的字段</source>
        <translation>the scanned fields</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：扫描到的字段的数目小于 0</source>
        <translation>The page gave an answer that cannot be read: the number of scanned fields is below 0</translation>
    </message>
    <message>
        <source>扫描到的第 %1 个字段的第 %2 个选项</source>
        <translation>option %2 of scanned field %1</translation>
    </message>
    <message>
        <source>填表结果</source>
        <translation>the fill result</translation>
    </message>
    <message>
        <source>跳过的第 %1 个值</source>
        <translation>skipped value %1</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：跳过的第 %1 个值不是跳过的原因</source>
        <translation>The page gave an answer that cannot be read: skipped value %1 does not give a reason for skipping</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：提交结果不是已知的结果</source>
        <translation>The page gave an answer that cannot be read: the submit result is not a known one</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：扫描到的第 %1 个字段看不见的原因未知</source>
        <translation>The page gave an answer that cannot be read: the reason why scanned field %1 is not visible is unknown</translation>
    </message>
    <message>
        <source>页面返回的结果无法识别：填表结果的原因“%1”未知</source>
        <translation>The page gave an answer that cannot be read: the reason “%1” of the fill result is unknown</translation>
    </message>
    <message>
        <source>提交结果</source>
        <translation>the submit result</translation>
    </message>
    <message>
        <source>页面的状态</source>
        <translation>the page’s state</translation>
    </message>
    <message>
        <source>数目</source>
        <translation>the count</translation>
    </message>
    <message>
        <source>链接</source>
        <translation>the link</translation>
    </message>
    <message>
        <source>空值或%1</source>
        <translation>null or %1</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>数</source>
        <translation>a number</translation>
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
    <name>morvane::repost::RepostRun</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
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
<context>
    <name>morvane::ui::ErrorMessage</name>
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
</TS>
