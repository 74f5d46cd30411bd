-- Online classroom: one topic per practice chapter, each with its lesson
-- text. The video lessons of a topic (wlktsp) are made by the bank builder
-- from content/lessons/*.txt, whose files the build records into Vide1/.
INSERT INTO wlkt (id, list, wy) VALUES (1, '第一课 Internet基础与接入',
'<h1>Internet基础与接入<small>第一课 · 网络从这里开始</small></h1>
<p class="lead">Internet（因特网）是由世界各地成千上万个计算机网络互相连接而成的全球性网络。学会使用它，是今天工作和学习的基本功。</p>
<h2>Internet能做什么</h2>
<div class="cols">
<div class="card"><h4>浏览信息</h4><p>通过浏览器访问网站，阅读新闻、查阅资料、办理业务。</p></div>
<div class="card"><h4>电子邮件</h4><p>几秒钟内把信件和文件送到世界任何地方的收件人手中。</p></div>
<div class="card"><h4>文件传输</h4><p>下载软件和资料，或把自己的文件上传到服务器共享。</p></div>
</div>
<h2>几个必须认识的概念</h2>
<table><caption>常用术语</caption>
<tr><th>术语</th><th>含义</th><th>例子</th></tr>
<tr><td>IP 地址</td><td>网络上每台计算机的数字编号</td><td>202.112.0.36</td></tr>
<tr><td>域名</td><td>便于记忆的网站名称，由 DNS 翻译成 IP 地址</td><td>www.edu.cn</td></tr>
<tr><td>URL</td><td>网页的完整地址，包括协议、域名和路径</td><td>http://www.edu.cn/index.html</td></tr>
<tr><td>HTTP</td><td>浏览器与网站之间传送网页的协议</td><td>地址开头的 http://</td></tr>
</table>
<h2>域名怎么读</h2>
<p>域名从右往左，级别由高到低。以 <code>www.edu.cn</code> 为例：<code>cn</code> 表示中国，<code>edu</code> 表示教育机构，<code>www</code> 是这台服务器提供的网页服务。</p>
<div class="tip"><p>常见的顶级域名：<code>.com</code> 商业机构，<code>.gov</code> 政府部门，<code>.org</code> 非营利组织，<code>.net</code> 网络服务机构。</p></div>
<h2>接入Internet的方式</h2>
<ul>
<li><b>宽带接入</b>：家庭和单位最常用，通过光纤或网线连接，需要运营商提供的用户名和密码。</li>
<li><b>拨号接入</b>：通过电话线和调制解调器拨打服务商的号码上网，速度较慢，现在多作备用。</li>
<li><b>局域网接入</b>：单位内部网络统一连到Internet，计算机只需设置好本地连接的 IP 地址。</li>
</ul>
<h2>网络连接的设置</h2>
<p>在“网络连接”窗口中可以用<span class="menu">创建一个新的连接</span>向导新建宽带或拨号连接，也可以选中一个连接，通过<span class="menu">文件</span> → <span class="menu">属性</span>修改它的设置，例如在“Internet 协议 (TCP/IP)”的属性中填写 IP 地址、子网掩码、默认网关和 DNS 服务器。</p>
<div class="warn"><p>IP 地址、子网掩码和网关都由四组 0 到 255 之间的数字组成，中间用英文句点隔开，输入时一位也不能错。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (2, '第二课 浏览器的基本操作',
'<h1>浏览器的基本操作<small>第二课 · 打开网页的窗口</small></h1>
<p class="lead">浏览器是访问网页的工具。考试中大部分题目都从浏览器开始，熟练掌握它的界面和基本操作是得分的关键。</p>
<h2>认识浏览器窗口</h2>
<ul>
<li><b>标题栏</b>：显示当前网页的标题。</li>
<li><b>菜单栏</b>：<span class="menu">文件</span>、<span class="menu">编辑</span>、<span class="menu">查看</span>、<span class="menu">收藏</span>、<span class="menu">工具</span>、<span class="menu">帮助</span>。</li>
<li><b>工具栏</b>：后退、前进、停止、刷新、主页、搜索、收藏夹、历史等按钮。</li>
<li><b>地址栏</b>：输入或显示网页地址。</li>
<li><b>状态栏</b>：显示网页的加载进度和链接地址。</li>
</ul>
<h2>打开一个网页</h2>
<ol class="steps">
<li>单击地址栏，选中原有地址。</li>
<li>输入新的网址，例如 <code>http://www.edu.cn</code>。</li>
<li>按 <kbd>Enter</kbd> 键或单击<span class="menu">转到</span>按钮。</li>
</ol>
<p>网页上带下划线的文字通常是<b>超链接</b>，单击它就会打开另一个网页。<span class="menu">后退</span>回到刚才看过的网页，<span class="menu">前进</span>再回到后退之前的网页。</p>
<h2>常用快捷键</h2>
<table>
<tr><th>操作</th><th>快捷键</th></tr>
<tr><td>后退到上一页</td><td><kbd>Alt</kbd> + <kbd>←</kbd></td></tr>
<tr><td>刷新当前网页</td><td><kbd>F5</kbd></td></tr>
<tr><td>全屏显示</td><td><kbd>F11</kbd></td></tr>
<tr><td>在网页中查找文字</td><td><kbd>Ctrl</kbd> + <kbd>F</kbd></td></tr>
</table>
<h2>调整浏览器的显示</h2>
<p><span class="menu">查看</span>菜单管理窗口里显示什么：<span class="menu">工具栏</span>子菜单控制标准按钮、地址栏和链接栏，<span class="menu">状态栏</span>前面有勾表示显示，<span class="menu">文字大小</span>有最大、较大、中、较小、最小五档。</p>
<div class="tip"><p>菜单命令前面的勾表示“已打开”，再单击一次就会去掉勾、关闭这项功能。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (3, '第三课 浏览器的设置',
'<h1>浏览器的设置<small>第三课 · Internet 选项</small></h1>
<p class="lead">浏览器的大部分设置都集中在<span class="menu">工具</span> → <span class="menu">Internet 选项</span>对话框里。认清每个选项卡管什么，设置题就能一步到位。</p>
<table><caption>Internet 选项的选项卡</caption>
<tr><th>选项卡</th><th>常考的设置</th></tr>
<tr><td>常规</td><td>主页、Internet 临时文件、历史记录保存天数、颜色、字体、语言、辅助功能</td></tr>
<tr><td>安全</td><td>各区域的安全级别、受信任的站点和受限制的站点</td></tr>
<tr><td>隐私</td><td>Cookie 的处理方式、弹出窗口阻止程序</td></tr>
<tr><td>连接</td><td>拨号设置、局域网的代理服务器</td></tr>
<tr><td>程序</td><td>默认的 HTML 编辑器和电子邮件程序</td></tr>
<tr><td>高级</td><td>显示图片、播放声音、打印背景等浏览选项</td></tr>
</table>
<h2>设置主页</h2>
<p>主页是打开浏览器时首先显示的网页。在“常规”选项卡的“地址”框中输入网址；也可以单击<span class="menu">使用当前页</span>、<span class="menu">使用默认页</span>或<span class="menu">使用空白页</span>。</p>
<h2>历史记录的天数</h2>
<p>“网页保存在历史记录中的天数”决定浏览器记住多少天内访问过的网页，设为 0 表示不保存。</p>
<h2>代理服务器</h2>
<p>单位通过代理服务器上网时，在“连接”选项卡中单击<span class="menu">局域网设置</span>，勾选“为 LAN 使用代理服务器”，再填写代理的地址和端口。</p>
<div class="warn"><p>考试中设置完 Internet 选项后，必须单击<span class="menu">确定</span>（或<span class="menu">应用</span>），设置才会生效；直接关闭对话框或单击<span class="menu">取消</span>，改动不算数。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (4, '第四课 收藏夹与历史记录',
'<h1>收藏夹与历史记录<small>第四课 · 记住常去的网站</small></h1>
<p class="lead">收藏夹保存自己挑选的网址，历史记录自动记下访问过的网页。用好这两样，找回网页只要点一下。</p>
<h2>添加到收藏夹</h2>
<ol class="steps">
<li>打开要收藏的网页。</li>
<li>选择<span class="menu">收藏</span> → <span class="menu">添加到收藏夹</span>，或按 <kbd>Ctrl</kbd> + <kbd>D</kbd>。</li>
<li>在“名称”框中按题目要求修改名称；需要放进文件夹时单击<span class="menu">创建到</span>选择文件夹。</li>
<li>单击<span class="menu">确定</span>。</li>
</ol>
<h2>整理收藏夹</h2>
<p>选择<span class="menu">收藏</span> → <span class="menu">整理收藏夹</span>，在对话框里可以<b>创建文件夹</b>、<b>重命名</b>、<b>移至文件夹</b>和<b>删除</b>。先在右边的列表中选中项目，再单击相应的按钮。</p>
<h2>历史记录</h2>
<ul>
<li>单击工具栏上的<span class="menu">历史</span>按钮，窗口左侧出现历史记录栏。</li>
<li>查看方式可以按日期、按站点、按访问次数或按今天的访问顺序排列。</li>
<li>单击<span class="menu">搜索</span>，输入关键字可以在历史记录里查找网页。</li>
<li>在 Internet 选项的“常规”选项卡中单击<span class="menu">清除历史记录</span>，可以一次清空全部记录。</li>
</ul>
<div class="tip"><p>删除历史记录中的某一项：在历史记录栏中右击它，选择<span class="menu">删除</span>。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (5, '第五课 信息搜索',
'<h1>信息搜索<small>第五课 · 从海量信息中找到答案</small></h1>
<p class="lead">Internet上的信息浩如烟海，搜索引擎能帮我们快速找到需要的内容。关键字选得好，结果就准。</p>
<h2>用好关键字</h2>
<ul>
<li>关键字要<b>具体</b>：搜“计算机应用能力考试 报名时间”比搜“考试”准确得多。</li>
<li>多个关键字之间用<b>空格</b>隔开，表示同时包含这些词。</li>
<li>给关键字加上英文<b>双引号</b>，可以搜索完整的短语。</li>
</ul>
<table><caption>常用的搜索语法</caption>
<tr><th>写法</th><th>含义</th><th>例子</th></tr>
<tr><td>词1 词2</td><td>同时包含两个词</td><td>图书馆 开放时间</td></tr>
<tr><td>"短语"</td><td>完整地包含这个短语</td><td>"职业技能等级认定"</td></tr>
<tr><td>词1 -词2</td><td>包含词1但不包含词2</td><td>旅游 -冬季</td></tr>
<tr><td>词 site:网站</td><td>只在某个网站中搜索</td><td>考试 site:www.xinzhi-edu.cn</td></tr>
<tr><td>词 filetype:类型</td><td>只搜索某种格式的文件</td><td>考试大纲 filetype:pdf</td></tr>
</table>
<h2>两种开始搜索的方法</h2>
<p>可以在地址栏中打开搜索引擎的网站，在网页的搜索框中输入关键字；也可以单击工具栏上的<span class="menu">搜索</span>按钮，在窗口左侧的搜索栏中输入关键字后单击<span class="menu">搜索</span>。</p>
<h2>在当前网页中查找</h2>
<p>网页很长时，按 <kbd>Ctrl</kbd> + <kbd>F</kbd> 打开“查找”对话框，输入要找的文字，单击<span class="menu">查找下一个</span>。</p>');
INSERT INTO wlkt (id, list, wy) VALUES (6, '第六课 网页的保存与打印',
'<h1>网页的保存与打印<small>第六课 · 把有用的内容留下来</small></h1>
<p class="lead">找到有用的网页后，可以把它保存到电脑上慢慢看，也可以打印成纸质资料。</p>
<h2>保存网页</h2>
<ol class="steps">
<li>选择<span class="menu">文件</span> → <span class="menu">另存为</span>。</li>
<li>在“保存在”中选择保存位置，输入文件名。</li>
<li>在“保存类型”中选择题目要求的类型。</li>
<li>单击<span class="menu">保存</span>。</li>
</ol>
<table><caption>网页的保存类型</caption>
<tr><th>保存类型</th><th>保存结果</th></tr>
<tr><td>网页，全部</td><td>一个网页文件和一个同名文件夹（存放图片等）</td></tr>
<tr><td>Web 档案，单一文件</td><td>一个 .mht 文件，包含全部内容</td></tr>
<tr><td>网页，仅 HTML</td><td>只保存网页文字和格式，不含图片</td></tr>
<tr><td>文本文件</td><td>只保存文字</td></tr>
</table>
<div class="tip"><p>保存网页中的图片：在图片上单击右键，选择<span class="menu">图片另存为</span>，再按题目要求选择位置和文件名。</p></div>
<h2>页面设置</h2>
<p>选择<span class="menu">文件</span> → <span class="menu">页面设置</span>，可以设置纸张大小和来源、页眉页脚、打印方向和四边的页边距（单位为毫米）。</p>
<h2>打印</h2>
<p>选择<span class="menu">文件</span> → <span class="menu">打印</span>或按 <kbd>Ctrl</kbd> + <kbd>P</kbd>，在“打印”对话框中选择打印机、页面范围（全部、当前页或页码）和份数，再单击<span class="menu">打印</span>。</p>');
INSERT INTO wlkt (id, list, wy) VALUES (7, '第七课 文件下载与FTP',
'<h1>文件下载与FTP<small>第七课 · 把文件拿到手</small></h1>
<p class="lead">从网上下载资料和软件非常方便。网页上的下载链接和 FTP 站点是两种最常见的下载途径。</p>
<h2>下载文件</h2>
<ol class="steps">
<li>单击网页上的下载链接，或在地址栏中输入文件的下载地址后按回车键。</li>
<li>在“文件下载”对话框中单击<span class="menu">保存</span>。</li>
<li>在“另存为”对话框中选择题目指定的文件夹，确认文件名后单击<span class="menu">保存</span>。</li>
<li>下载完毕后关闭下载对话框。</li>
</ol>
<p>暂停或出错的下载可以在下载管理器中继续或取消。</p>
<h2>FTP 文件传输</h2>
<p>FTP 是专门用来传输文件的协议。在浏览器地址栏输入 <code>ftp://</code> 开头的地址即可访问 FTP 站点，像使用文件夹一样打开、复制、上传和下载文件。</p>
<ul>
<li><b>匿名登录</b>：公开的 FTP 站点不需要帐户，直接进入。</li>
<li><b>用户登录</b>：需要帐户的站点会弹出登录对话框，输入用户名和密码后单击<span class="menu">登录</span>。</li>
<li>也可以把帐户写进地址：<code>ftp://用户名:密码@服务器</code>。</li>
</ul>
<div class="note"><p>只从正规网站下载软件，下载后先用杀毒软件检查再打开。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (8, '第八课 电子邮件基础',
'<h1>电子邮件基础<small>第八课 · 写信、收信与回信</small></h1>
<p class="lead">电子邮件（E-mail）是Internet上最常用的通信方式之一。考试中的邮件题目覆盖撰写、发送、接收、答复、转发和附件。</p>
<h2>电子邮件地址</h2>
<p>格式为 <code>用户名@邮件服务器域名</code>，例如 <code>zhangsan@example.com</code>。符号 <code>@</code> 读作 “at”。</p>
<h2>撰写一封新邮件</h2>
<ol class="steps">
<li>单击<span class="menu">创建邮件</span>按钮。</li>
<li>在“收件人”中填写对方地址；需要同时发给别人时填在“抄送”中，不想让其他收件人看到的填在“密件抄送”中。</li>
<li>填写“主题”，在正文区输入内容。</li>
<li>需要附件时单击<span class="menu">附件</span>，选择文件。</li>
<li>单击<span class="menu">发送</span>。</li>
</ol>
<table><caption>答复与转发的区别</caption>
<tr><th>操作</th><th>收件人</th><th>原附件</th></tr>
<tr><td>答复</td><td>自动填为原发件人</td><td>不带</td></tr>
<tr><td>全部答复</td><td>原发件人和原邮件的全部收件人</td><td>不带</td></tr>
<tr><td>转发</td><td>需要自己填写</td><td>一起转发</td></tr>
</table>
<div class="warn"><p>多个收件人之间用分号 <code>;</code> 隔开，顺序不限。地址要在英文（半角）状态下输入，写错一个字母，题目就判为错误。</p></div>
<h2>附件</h2>
<p>收到带附件的邮件时，邮件列表中会显示回形针图标。选中邮件后选择<span class="menu">文件</span> → <span class="menu">保存附件</span>，可以把附件保存到指定的文件夹。</p>');
INSERT INTO wlkt (id, list, wy) VALUES (9, '第九课 电子邮件管理',
'<h1>电子邮件管理<small>第九课 · 帐户、文件夹与规则</small></h1>
<p class="lead">邮件多了就要管理：设置好帐户，才能收发邮件；用文件夹分类存放；用邮件规则让程序自动处理。</p>
<h2>邮件帐户</h2>
<p>选择<span class="menu">工具</span> → <span class="menu">帐户</span>，单击<span class="menu">添加</span> → <span class="menu">邮件</span>，连接向导会依次询问：</p>
<ol class="steps">
<li>显示名：对方收到邮件时看到的发件人名字。</li>
<li>电子邮件地址。</li>
<li>接收邮件服务器（POP3）和发送邮件服务器（SMTP）。</li>
<li>帐户名和密码。</li>
</ol>
<p>已有帐户的设置在帐户的<span class="menu">属性</span>中修改，例如服务器要求身份验证、端口号、在服务器上保留邮件副本。</p>
<h2>邮件文件夹</h2>
<p>选择<span class="menu">文件</span> → <span class="menu">新建</span> → <span class="menu">文件夹</span>，可以在本地文件夹中建立自己的分类；邮件可以移动或复制到文件夹中。</p>
<h2>邮件规则</h2>
<p>选择<span class="menu">工具</span> → <span class="menu">邮件规则</span> → <span class="menu">邮件</span>，新建规则时依次选择<b>条件</b>（如发件人或主题中包含某些文字）、<b>操作</b>（如删除、移动到某个文件夹）并填写具体的文字和文件夹。</p>
<table><caption>其他常用设置</caption>
<tr><th>位置</th><th>内容</th></tr>
<tr><td>工具 → 选项</td><td>检查新邮件的间隔、发送格式、签名、信纸、阅读回执</td></tr>
<tr><td>邮件 → 阻止发件人</td><td>把骚扰邮件的发件人加入阻止名单</td></tr>
<tr><td>查看</td><td>排序方式、隐藏已读邮件、预览窗格、状态栏</td></tr>
</table>');
INSERT INTO wlkt (id, list, wy) VALUES (10, '第十课 通讯簿',
'<h1>通讯簿<small>第十课 · 管理联系人</small></h1>
<p class="lead">通讯簿保存联系人的姓名、电子邮件地址、电话等信息。写信时直接从通讯簿中选择收件人，既快又不会写错地址。</p>
<h2>新建联系人</h2>
<ol class="steps">
<li>单击工具栏上的<span class="menu">地址</span>按钮打开通讯簿。</li>
<li>单击<span class="menu">新建联系人</span>。</li>
<li>在“姓名”选项卡中填写姓名和电子邮件地址；电话、单位、职务等填在其他选项卡中。</li>
<li>单击<span class="menu">确定</span>保存。</li>
</ol>
<h2>联系人组</h2>
<p>把经常一起联系的人建成一个组，写信时选择组名，邮件就发给组里的每一个人。新建组时输入组名，单击<span class="menu">选择成员</span>，从通讯簿中选择联系人加入组。</p>
<h2>常见操作</h2>
<ul>
<li>修改联系人：双击联系人，或选中后单击<span class="menu">属性</span>。</li>
<li>删除联系人或组：选中后单击<span class="menu">删除</span>。</li>
<li>查找联系人：单击<span class="menu">查找用户</span>，按姓名或电子邮件地址查找。</li>
<li>导入与导出：可以把通讯簿导出为逗号分隔的文本文件，或从其他通讯簿文件导入。</li>
</ul>
<div class="tip"><p>收到邮件后，在邮件上右击并选择<span class="menu">将发件人添加到通讯簿</span>，可以直接把对方加为联系人。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (11, '第十一课 网上交流',
'<h1>网上交流<small>第十一课 · 新闻组与即时通信</small></h1>
<p class="lead">除了电子邮件，人们还通过新闻组讨论问题，通过即时通信软件随时聊天、传文件。</p>
<h2>新闻组</h2>
<p>新闻组是按主题划分的讨论区，例如 <code>orvanta.study.computer</code> 讨论计算机学习。使用新闻组前先在邮件程序中添加新闻帐户，填写新闻服务器的地址。</p>
<ol class="steps">
<li>选择<span class="menu">工具</span> → <span class="menu">新闻组</span>，在列表中选中新闻组，单击<span class="menu">订阅</span>。</li>
<li>在左侧文件夹中单击已订阅的新闻组，查看其中的帖子。</li>
<li>单击<span class="menu">新投递</span>发表新帖子；选中帖子后可以答复到新闻组，或用邮件答复作者。</li>
</ol>
<h2>即时通信</h2>
<p>即时通信软件（本系统中的“云聊”）可以和在线的好友实时交谈：</p>
<ul>
<li><b>添加好友</b>：单击<span class="menu">查找/添加好友</span>，输入对方帐号，填写备注名称并选择分组。</li>
<li><b>发送消息</b>：选中好友，单击<span class="menu">发送即时消息</span>，输入文字后单击<span class="menu">发送</span>。</li>
<li><b>传送文件</b>：在聊天窗口中选择文件发送给好友。</li>
<li><b>个人设置</b>：在线状态、个性签名、自动回复和开机自动登录。</li>
</ul>
<div class="note"><p>网上交流要文明礼貌，不随意公开自己的电话、住址和密码。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (12, '第十二课 网络安全与网上生活',
'<h1>网络安全与网上生活<small>第十二课 · 安心上网</small></h1>
<p class="lead">上网要提防病毒、恶意网站和个人信息泄露。浏览器的安全和隐私设置是保护自己的第一道防线。</p>
<h2>安全区域与安全级别</h2>
<p>浏览器把网站分为四个区域：<b>Internet</b>、<b>本地 Intranet</b>、<b>受信任的站点</b>和<b>受限制的站点</b>。每个区域有自己的安全级别，级别越高，网页能做的事越少。</p>
<ul>
<li>把可靠的网站（如网上银行）加入<b>受信任的站点</b>。</li>
<li>把可疑的网站加入<b>受限制的站点</b>。</li>
<li>单击<span class="menu">自定义级别</span>，可以单独禁用活动脚本、文件下载或 ActiveX 控件。</li>
</ul>
<h2>隐私与 Cookie</h2>
<p>Cookie 是网站存放在电脑上的小文件，记录登录状态和浏览习惯。在“隐私”选项卡中拖动滑块设置处理方式：从“接受所有 Cookie”到“阻止所有 Cookie”；也可以对个别网站设置总是允许或总是阻止。</p>
<table><caption>Internet 选项中与安全有关的设置</caption>
<tr><th>选项卡</th><th>可以做什么</th></tr>
<tr><td>常规</td><td>删除 Cookie、临时文件和历史记录</td></tr>
<tr><td>安全</td><td>设置各区域的安全级别，管理受信任和受限制的站点</td></tr>
<tr><td>隐私</td><td>设置 Cookie 的处理方式，阻止弹出窗口</td></tr>
<tr><td>内容</td><td>分级审查、证书、自动完成</td></tr>
</table>
<div class="note"><p>安全上网三原则：不打开来历不明的附件；不在陌生网站输入账号密码；只从正规网站下载软件。在公共电脑上用完后，记得删除 Cookie 并清除自动完成中保存的密码。</p></div>');
